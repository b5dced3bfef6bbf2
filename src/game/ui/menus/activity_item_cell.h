#pragma once

#include "base/colour.h"
#include "game/world/forward.h"
#include "template/data/idle_enumerations.h"

namespace Engine {
class Image;
class RectTransform;
class RichLabel;
class Slider;
class Sprite;
}
namespace Zelvoran::Ui {
class ZelvoranButton;
}

namespace Game {

/// One thing to buy, with its button. It buys on the press and at every repeat, or else once on the release.
class ActivityItemCell : public Engine::Component {
public:
    /// The values of the animator's "State".
    enum class State { Locked, Unlocked, Upgrade, MaxedOut, CannotAfford };

    static void Describe(Reflect<ActivityItemCell>& type);

    Event<const std::string& /*upgradeId*/, AreaId> buyPressed;

    /// The colour is not shown.
    virtual void Setup(IdleTemplateGameManager& idleGameManager, const Shared<Engine::Sprite>& itemSprite,
                       Colour itemColor, const std::string& id, AreaId areaId, UpgradeType upgradeType);
    /// A press that can hold buys at once and at each repeat, and one that cannot on a valid release.
    virtual void BuyButton_PressHasStarted(bool startedValid);
    virtual void UpdateCell(int level, double cost, State newState, bool isSoftCurrency);
    void BuyPressed() { buyPressed(itemId, currentAreaId); }

    const std::string& UpgradeId() const { return itemId; }
    Ui::ZelvoranButton& BuyButton() const { return *buyButton; }
    Engine::RectTransform& BuyButtonTransform() const;
    UpgradeType CurrentUpgradeType() const { return currentUpgradeType; }
    /// The animator's "State", when there is an animator.
    void SetCurrentState(State newState);
    /// Writes the name and the description again, in the language now chosen.
    void ShowTexts();

protected:
    /// The texts are `newTextId` with "_title" and with "_description", from `newSheet`; the maximum's text is left as
    /// authored unless `withMax`.
    void Bind(IdleTemplateGameManager& idleGameManager, const Shared<Engine::Sprite>& itemSprite, const std::string& id,
              const std::string& newTextId, const std::string& newSheet, bool withMax = true);
    void ShowPrice(double cost, State newState, bool isSoftCurrency);
    /// What a press buys with.
    virtual void RaiseBuy() { BuyPressed(); }

    Ref<IdleTemplateGameManager> gameManager;
    Ref<Engine::RichLabel> itemLevel;

private:
    Ref<Engine::Image> itemImage;
    Ref<Engine::RichLabel> itemNameText, itemDescriptionText, costText, maxText;
    Ref<Ui::ZelvoranButton> buyButton;
    Ref<Engine::Animator> stateAnimator;
    bool canHoldBuy = true;
    EventToken pressRepeated, pressEnded;

    std::string itemId, textId, sheet;
    bool showsMax = true;
    AreaId currentAreaId = AreaId::Area_Null;
    UpgradeType currentUpgradeType{};
};

class ManagementCell : public ActivityItemCell {};

/// Hides itself for the two areas that every station starts with.
class PoliceManagementCell : public ManagementCell {
public:
    void Setup(IdleTemplateGameManager& idleGameManager, const Shared<Engine::Sprite>& itemSprite, Colour itemColor,
               const std::string& id, AreaId areaId, UpgradeType upgradeType) override;
};

/// An upgrade of the whole station.
class EliteUpgradeCell : public ActivityItemCell {
public:
    static void Describe(Reflect<EliteUpgradeCell>& type);

    /// Its presses buy through this, with the upgrade id alone.
    Event<const std::string& /*upgradeId*/> upgradePressed;

    using ActivityItemCell::Setup;
    void Setup(IdleTemplateGameManager& idleGameManager, const Shared<Engine::Sprite>& itemSprite, Colour itemColor,
               const std::string& id);
    using ActivityItemCell::UpdateCell;
    void UpdateCell(double currentModifier, double nextLevelModifierGain, double cost, bool isSoftCurrency,
                    int currentLevel, int maxLevel);
    /// That of the upgrade id given to `Setup`.
    EliteUpgradeType GetEliteUpgradeType() const { return eliteUpgradeType; }

private:
    void RaiseBuy() override { upgradePressed(UpgradeId()); }

    Ref<Engine::RichLabel> upgradeGainAmountText;
    Ref<Engine::Slider> upgradeCompletionSlider;
    EliteUpgradeType eliteUpgradeType{};
};

/// An amount in the short form, after the first world's sign for its currency.
std::string PriceText(const IdleTemplateGameManager& gameManager, double amount, bool isSoftCurrency = true);

}
