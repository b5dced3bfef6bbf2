#pragma once

#include "game/ui/menus/store_upgrades_themes.h"
#include "game/world/forward.h"

namespace Engine {
class Image;
class RichLabel;
class ScrollView;
}
namespace Zelvoran::Ui {
class ZelvoranButton;
}

namespace Game {

class IAPUpgradesMenu;

/// One row of the store's permanent boosts. It buys a level on the press and at every repeat while it is held, as long
/// as the gems last; a press that starts without enough gems opens the gem store when it is let go.
class IapUpgradeCell : public Engine::Component {
public:
    /// An image that takes one colour of the row's theme.
    struct ThemedImage {
        static void Describe(Reflect<ThemedImage>& type);

        Ref<Engine::Image> image;
        IAPThemeData::ColourEnum colourEnum{};
    };

    static void Describe(Reflect<IapUpgradeCell>& type);

    /// A buy that was asked for without the gems to pay for it.
    Event<> buyFailed;

    void OnStart() override;

    /// The messages of the list that shows the row.
    void ScrollCellIndex(int index);
    void CellCleared() { index = -1; }

    int Index() const { return index; }
    bool Affordable() const;
    void ThemeCell(const IAPThemeData::Theme& theme);
    void UpdateState();

private:
    IAPUpgradesMenu& Menu() const;
    void OnPressStarted(bool startedValid);
    void OnPressRepeated(bool valid);
    void OnPressEnded(bool endedValid);
    void Trigger();
    void TriggerBuy();
    void CannotAfford();
    void SetScrolling(bool on) const;

    Ref<Engine::RichLabel> titleText, desciptionText, levelText, costText, badgeText;
    Ref<Engine::Image> icon, progressBar;
    Ref<Ui::ZelvoranButton> buyButton;
    Ref<Engine::Animator> animator;
    std::vector<ThemedImage> themedImages;
    bool canHoldBuy = true;

    Ref<IAPUpgradesMenu> menu;
    int index = -1;
    bool couldAfford = false;

    friend class IAPUpgradesMenu;
};

}
