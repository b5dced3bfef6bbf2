#pragma once

#include "template/ui/idle_selectors.h"

namespace Zelvoran::Ui {
class UiDataStorageNodeButton;
class UiDataStorageNodeCell;
class UiDataStorageNodeEnable;
class UiDataStorageNodeNumberText;
class UiDataStorageNodeParticlePrefab;
class UiDataStorageNodeText;
}

namespace Template {

class IdleTemplateGameManager;
class MainMenuPanel;

/// A button of the display made from a copy of the menu-button cell. It lives as long as its cell. Only the kinds of
/// button are made.
class MenuButton : public Tracked {
public:
    virtual ~MenuButton() = default;

    int ActiveWorld() const;
    int ActiveZone() const;
    IdleTemplateGameManager& GameManager() const;

    void SetSubtitleString(const std::string& text);
    void ClearSubtitleString();
    void SetCurrentLevel(double level);
    /// An empty text clears the label.
    void SetCurrentLevelName(const std::string& name);
    void SetUpgradeCost(double cost);
    /// The cost is then shown as it is, without the number format.
    void SetMaximum(bool maximum);
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);

    const Ref<MainMenuPanel> Panel;
    const Shared<Ui::UiDataStorageNodeCell> Cell;
    Shared<Ui::UiDataStorageNodeButton> UiButton;
    Shared<Ui::UiDataStorageNodeText> Title, Subtitle, LevelName;
    Shared<Ui::UiDataStorageNodeNumberText> Level, Cost;
    /// Nothing looks these two up in the cell; whoever builds such a button supplies them.
    Shared<UiDataStorageNodeSelectorIdleUnlock> Selector;
    Shared<Ui::UiDataStorageNodeNumberText> UnlockLevel;
    Shared<Ui::UiDataStorageNodeEnable> Enable;
    Shared<Ui::UiDataStorageNodeParticlePrefab> PressEffect;

protected:
    MenuButton(MainMenuPanel& panel, Shared<Ui::UiDataStorageNodeCell> cell);
};

/// A menu button that stands for one item.
template <class T>
class MenuButtonOf : public MenuButton {
public:
    const T Upgrade;

protected:
    MenuButtonOf(MainMenuPanel& panel, T upgrade, Shared<Ui::UiDataStorageNodeCell> cell)
        : MenuButton(panel, std::move(cell)), Upgrade(std::move(upgrade)) {}
};

/// The entry of one world.
class WorldButton : public MenuButtonOf<int> {
public:
    WorldButton(MainMenuPanel& panel, int world, Shared<Ui::UiDataStorageNodeCell> cell)
        : MenuButtonOf(panel, world, std::move(cell)) {}

    int World() const { return Upgrade; }
    /// Whether the player can go there now: it is unlocked and not the current world.
    bool Update();
};

}
