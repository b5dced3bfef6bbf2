/*
 * Runs a cell that offers one thing to buy: it fills in the picture and texts, shows price and
 * state, and turns button presses into buy events. Setup leads to Bind, which stores the manager,
 * id and text key and hooks the button; it has to come before the update calls, since they reach
 * the manager through the cell. A press then passes through BuyButton_PressHasStarted to RaiseBuy,
 * which a derived cell may send to its own event. The cell only reports a purchase; whoever
 * listens makes it and sends new costs and states back through UpdateCell.
 */
#include "game/ui/menus/activity_item_cell.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/text/rich_label.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "framework/ui/binding/ui_manager.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "template/idle/idle_template_game_manager.h"

namespace Game {

using Ui::UiManager;

REGISTER_TYPE(Game::ActivityItemCell);
REGISTER_TYPE(Game::PoliceManagementCell);
REGISTER_TYPE(Game::EliteUpgradeCell);

std::string PriceText(const IdleTemplateGameManager& gameManager, double amount, bool isSoftCurrency) {
    return (isSoftCurrency ? gameManager.GetWorldCurrencyPrefix(0) : gameManager.GetWorldHardCurrencyPrefix(0)) +
           UiManager::ShortValue(amount, "0");
}

// itemDescriptionText, maxText and stateAnimator are not required, and the methods here test each
// of them before use; a new optional reference needs the same test.
void ActivityItemCell::Describe(Reflect<ActivityItemCell>& type) {
    type.Field("itemImage", &ActivityItemCell::itemImage).Required();
    type.Field("itemNameText", &ActivityItemCell::itemNameText).Required();
    type.Field("itemLevel", &ActivityItemCell::itemLevel);
    type.Field("costText", &ActivityItemCell::costText).Required();
    type.Field("itemDescriptionText", &ActivityItemCell::itemDescriptionText);
    type.Field("maxText", &ActivityItemCell::maxText);
    type.Field("buyButton", &ActivityItemCell::buyButton).Required();
    type.Field("stateAnimator", &ActivityItemCell::stateAnimator);
    type.Field("canHoldBuy", &ActivityItemCell::canHoldBuy);
    type.Method("BuyPressed", &ActivityItemCell::BuyPressed);
}

void ActivityItemCell::Setup(IdleTemplateGameManager& idleGameManager, const Shared<Engine::Sprite>& itemSprite, Colour,
                             const std::string& id, AreaId areaId, UpgradeType upgradeType) {
    currentAreaId = areaId;
    currentUpgradeType = upgradeType;
    // The upgrade type picks the text key. An area unlock is described by the area itself, from
    // the "activities" sheet; other types use the generic object id that the manager gives for the
    // area and id, from "objects".
    if (upgradeType == UpgradeType::AreaUnlock)
        return Bind(idleGameManager, itemSprite, id, EnumName(areaId), "activities");
    Bind(idleGameManager, itemSprite, id, idleGameManager.GetGenericObjectId(areaId, id), "objects");
}

// The manager, key and sheet must be stored before ShowTexts, which reads all three. Each call
// adds a press handler, so a cell is bound once; AreaUpgradeMenu makes new cells instead of
// binding used ones again.
void ActivityItemCell::Bind(IdleTemplateGameManager& idleGameManager, const Shared<Engine::Sprite>& itemSprite,
                            const std::string& id, const std::string& newTextId, const std::string& newSheet,
                            bool withMax) {
    gameManager = idleGameManager;
    showsMax = withMax;
    itemId = id;
    itemImage->SetSprite(itemSprite);
    textId = newTextId;
    sheet = newSheet;
    ShowTexts();
    buyButton->PressHasStarted.Add(this, [this](bool startedValid) { BuyButton_PressHasStarted(startedValid); });
}

void ActivityItemCell::BuyButton_PressHasStarted(bool startedValid) {
    pressEnded = buyButton->PressHasEnded.Add(this, [this](bool endedValid) {
        // Both subscriptions last for one press. If they stayed, the next press would add a second
        // pair and a single release or repeat could buy twice.
        buyButton->PressHasRepeated.Remove(pressRepeated);
        buyButton->PressHasEnded.Remove(pressEnded);
        if (endedValid && !canHoldBuy) RaiseBuy();
    });
    if (!canHoldBuy) return;
    // An invalid start buys nothing now, but the repeat handler is still added and each repeat is
    // judged by its own flag.
    if (startedValid) RaiseBuy();
    pressRepeated = buyButton->PressHasRepeated.Add(this, [this](bool valid) {
        if (valid) RaiseBuy();
    });
}

Engine::RectTransform& ActivityItemCell::BuyButtonTransform() const { return buyButton->GetRectTransform(); }

void ActivityItemCell::ShowTexts() {
    itemNameText->SetText(gameManager->Localise(textId + "_title", sheet));
    if (itemDescriptionText) itemDescriptionText->SetText(gameManager->Localise(textId + "_description", sheet));
    if (maxText && showsMax) maxText->SetText(gameManager->Localise("max", "idle"));
}

void ActivityItemCell::UpdateCell(int level, double cost, State newState, bool isSoftCurrency) {
    if (itemLevel) itemLevel->SetText("Lvl " + std::to_string(level));
    ShowPrice(cost, newState, isSoftCurrency);
}

void ActivityItemCell::ShowPrice(double cost, State newState, bool isSoftCurrency) {
    costText->SetText(PriceText(*gameManager, cost, isSoftCurrency));
    SetCurrentState(newState);
    // Locked, MaxedOut and CannotAfford switch the button off, so a refresh right after a purchase
    // can stop a hold.
    buyButton->SetInteractable(newState == State::Unlocked || newState == State::Upgrade);
}

void ActivityItemCell::SetCurrentState(State newState) {
    // The enumerator's number goes to the animator: Locked is 0, Upgrade is 2, CannotAfford is 4.
    // Reordering State would change what each number means there.
    if (stateAnimator) stateAnimator->SetInteger("State", static_cast<int>(newState));
}

void PoliceManagementCell::Setup(IdleTemplateGameManager& idleGameManager, const Shared<Engine::Sprite>& itemSprite,
                                 Colour itemColor, const std::string& id, AreaId areaId, UpgradeType upgradeType) {
    ActivityItemCell::Setup(idleGameManager, itemSprite, itemColor, id, areaId, upgradeType);
    // Only the unlock cell is hidden; cells for other upgrade types of the same two areas stay.
    // The base setup has already run, so the hidden cell is bound like the rest.
    const bool isStartingArea = areaId == AreaId::Area_Helipad_01 || areaId == AreaId::Area_FrontDesk_01;
    if (isStartingArea && upgradeType == UpgradeType::AreaUnlock) GetGameObject().SetActive(false);
}

void EliteUpgradeCell::Describe(Reflect<EliteUpgradeCell>& type) {
    type.Field("upgradeGainAmountText", &EliteUpgradeCell::upgradeGainAmountText).Required();
    type.Field("upgradeCompletionSlider", &EliteUpgradeCell::upgradeCompletionSlider).Required();
}

void EliteUpgradeCell::Setup(IdleTemplateGameManager& idleGameManager, const Shared<Engine::Sprite>& itemSprite, Colour,
                             const std::string& id) {
    // The id doubles as the text key, and no area is recorded because upgradePressed carries the
    // id alone.
    Bind(idleGameManager, itemSprite, id, id, "objects", false);
    eliteUpgradeType = idleGameManager.GetTypeFromId(id);
}

void EliteUpgradeCell::UpdateCell(double currentModifier, double nextLevelModifierGain, double cost,
                                  bool isSoftCurrency, int currentLevel, int maxLevel) {
    if (eliteUpgradeType == EliteUpgradeType::Elite_HeliCapacity) {
        itemLevel->SetText("+" + UiManager::ShortValue(currentModifier, "0"));
        upgradeGainAmountText->SetText("+" + UiManager::ShortValue(nextLevelModifierGain, "0"));
    } else {
        // A cost upgrade shrinks its multiplier: a modifier of 0.25 is shown from 1 - 0.25 = 0.75,
        // while the other multipliers show 1 + 0.25 = 1.25. The sign of the next gain follows the
        // same choice.
        const bool lowers = eliteUpgradeType == EliteUpgradeType::Elite_UpgradeCosts;
        itemLevel->SetText("x" + UiManager::ShortValue(lowers ? 1 - currentModifier : 1 + currentModifier, "0.00"));
        upgradeGainAmountText->SetText((lowers ? "-" : "+") + UiManager::ShortValue(nextLevelModifierGain, "0.00"));
    }
    // Level 3 of 12 fills 0.25 of the bar; without the cast the integer division would give 0. A
    // maximum of 0 counts as full, which avoids dividing by zero.
    upgradeCompletionSlider->SetValue(maxLevel > 0 ? static_cast<float>(currentLevel) / maxLevel : 1);
    // A full bar has no next step to show.
    upgradeGainAmountText->GetGameObject().SetActive(currentLevel != maxLevel);
    // Whatever the player holds: a press that cannot be paid opens the store.
    ShowPrice(cost, currentLevel == maxLevel ? State::MaxedOut : State::Upgrade, isSoftCurrency);
}

}
