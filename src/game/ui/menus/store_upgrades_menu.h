#pragma once

#include "game/ui/menus/game_menu.h"

namespace Engine {
class RecyclingList;
class Sprite;
}

namespace Game {

class IAPThemeData;
class IapUpgradeCell;

/// The permanent boosts that gems buy, a row each in a list that reuses its rows. While it is up, every change of the
/// gems refreshes the rows it has filled.
class IAPUpgradesMenu : public BaseFullscreenMenu {
public:
    /// The icon of one item.
    struct SpriteReference {
        static void Describe(Reflect<SpriteReference>& type);

        std::string id;
        Shared<Engine::Sprite> sprite;
    };

    static void Describe(Reflect<IAPUpgradesMenu>& type);

    void OnMenuEnabled() override;
    void OnMenuDisabled() override;
    /// Fills the row of that item, and keeps the cell to refresh it.
    void UpdateCell(UpgradeCell& uCell, int index) override;
    /// Buys the next level of the cell's item. Throws `InvalidOperationError` when the gems do not cover it.
    bool BuyPressed(UpgradeCell& cell, Vector2 position, IdleUpgrade idleUpgrade) override;
    /// Fills again every row filled since the menu came up.
    void OnHardCurrencyChanged(double from, double to);

private:
    const Shared<Engine::Sprite>& SpriteOf(const std::string& itemId) const;

    std::vector<SpriteReference> spriteList;
    Shared<IAPThemeData> iAPThemeData;
    Ref<Engine::RecyclingList> list;
    /// The cells filled since the menu came up; empty while it is away.
    std::vector<Ref<IapUpgradeCell>> cellSet;
};

}
