#pragma once

#include "game/world/forward.h"
#include "template/data/idle_enumerations.h"

namespace Engine {
class AudioClip;
class Button;
class RectTransform;
class RichLabel;
class Sprite;
}

namespace Template {
class PooledParticleSystem;
}

namespace Game {

class ActivityItemCell;
class BuildingsUiData;
class UpgradeCell;

/// The base of every menu that slides over the world. While it is up the world takes no input, and its cells are
/// refreshed every real second.
class GameMenu : public Engine::Component {
public:
    static void Describe(Reflect<GameMenu>& type);

    /// Once, when it has been made.
    virtual void Setup(IdleTemplateGameManager& idleGameManager);
    virtual void Shutdown() {}
    /// At the start and the end of the slide in, and of the slide out.
    virtual void OnMenuEnabled();
    virtual void OnMenuAppeared() {}
    /// What the world lent the menu goes back here, since another menu may take its place without a close.
    virtual void OnMenuLeaving() {}
    virtual void OnMenuDisabled() {}
    /// Fills one cell of a scrolling list for its row.
    virtual void UpdateCell(UpgradeCell& /*cell*/, int /*index*/) {}
    /// Does nothing during a slide.
    virtual void Close();
    /// A cell's purchase, at the screen point of its buy button: the burst there and a light tap.
    virtual bool BuyPressed(UpgradeCell& cell, Vector2 position, IdleUpgrade idleUpgrade);
    /// Every real second while the menu is up.
    virtual void UpdateCells() {}

    IdleTemplateGameManager& GameManager() const { return *gameManager; }
    std::string Localise(const std::string& localeID, const std::string& sheet) const;
    /// Whether a touch on the middle of the close button would reach it, with nothing over it.
    bool CloseReachable() const;
    /// The burst of a purchase, at a point of the world.
    void TriggerBuyEffect(Vector3 position);

protected:
    /// True while a menu slides in or out, when a close would be dropped.
    bool Sliding() const;
    const Ref<Engine::Button>& CloseButton() const { return closeButton; }
    BuildingsController& Buildings() const;
    const BuildingsUiData& UiData() const;

    Ref<IdleTemplateGameManager> gameManager;
    Ref<Engine::RectTransform> cellsParent;
    Ref<Engine::RichLabel> titleText;

private:
    Routine UpdatePanel();

    Shared<PooledParticleSystem> buyVFX;
    Shared<Engine::AudioClip> closeSoundClip;
    Ref<Engine::Button> closeButton;
    RoutineHandle refresh;
};

/// A menu that is a list of things to buy.
class BaseActivityMenu : public GameMenu {
public:
    static void Describe(Reflect<BaseActivityMenu>& type);

    virtual void SetupMenu() {}
    virtual void SetupActivityCells() {}
    virtual void BuyUpgradePressed(const std::string& /*upgradeId*/, AreaId /*areaId*/) {}
    /// Shows nothing: the cells show their own upgrades.
    void UpdateUpgradeInfo(int /*level*/, double /*cost*/, const Shared<Engine::Sprite>& /*upgradeSprite*/,
                           const std::string& /*upgradeId*/, bool /*canUnlock*/, const std::string& /*locId*/,
                           AreaId /*areaId*/) {}

protected:
    /// Appends a cell, whose purchases go to `BuyUpgradePressed`.
    ActivityItemCell& AddCell();
    static void FeelPurchase();

    UpgradeType currentUpgradeType{};
    std::vector<Ref<ActivityItemCell>> activityItemCells;

private:
    Shared<ActivityItemCell> baseActivityCell;
};

/// A menu that fills the screen: the store's pages and the pop-ups.
class BaseFullscreenMenu : public GameMenu {
public:
    static void Describe(Reflect<BaseFullscreenMenu>& type);

    void Setup(IdleTemplateGameManager& idleGameManager) override;

protected:
    Ref<Engine::RichLabel> descriptionText;
    /// What a recycling list under `cellsParent` copies, or what the menu copies itself.
    Shared<UpgradeCell> prefabUpgradeCell;
    std::vector<Ref<UpgradeCell>> upgradeCells;
};

}
