#pragma once

#include "game/ui/menus/store_upgrades_themes.h"
#include "game/ui/menus/upgrade_cell.h"

namespace Game {

class IAPUpgradesMenu;

/// One row of the store's permanent boosts. It buys a level on the press and at every repeat while it is held, as long
/// as the gems last; a press that starts without enough gems opens the gem store when it is let go.
class IapUpgradeCell : public UpgradeCell {
public:
    /// An image that takes one colour of the row's theme.
    struct ThemedImage {
        static void Describe(Reflect<ThemedImage>& type);

        Ref<Ui::ZelvoranImage> image;
        IAPThemeData::ColourEnum colourEnum{};
    };

    static void Describe(Reflect<IapUpgradeCell>& type);

    /// The cost of the row's item is at most the gems held.
    bool Affordable() const override;
    IdleTemplateGameManager& GameManager() const;
    void ThemeCell(const IAPThemeData::Theme& theme);

protected:
    void OnInstantiate() override;
    void CannotAfford() override;
    void UpdateState() override;
    void TriggerBuy() override;

private:
    Ref<Ui::ZelvoranImage> progressBar;
    std::vector<ThemedImage> themedImages;

    friend class IAPUpgradesMenu;
};

}
