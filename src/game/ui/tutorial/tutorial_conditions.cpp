/*
 * Answers, with one class for each question, whether a tutorial step may end or a phase may begin,
 * by polling the game manager, the menu controller, touch input or the game clock. The answers are
 * worked out afresh at each call, so one that held can fail again later. The money-earned and wait
 * conditions also store a start value in their own field at the first call, where a negative value
 * means that none has been noted yet.
 */
#include "game/ui/tutorial/tutorial_conditions.h"

#include "base/reflection.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "game/ui/menus/game_menu_controller.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::TutorialConditionAreaNotUnlocked);
REGISTER_TYPE(Game::TutorialConditionAreaUnlocked);
REGISTER_TYPE(Game::TutorialConditionCloseMenu);
REGISTER_TYPE(Game::TutorialConditionEnoughMoney);
REGISTER_TYPE(Game::TutorialConditionEnoughMoneyToAfford);
REGISTER_TYPE(Game::TutorialConditionMoneyEarned);
REGISTER_TYPE(Game::TutorialConditionTap);
REGISTER_TYPE(Game::TutorialConditionWait);
REGISTER_TYPE(Game::TutorialConditionWaitForMenuClose);
REGISTER_TYPE(Game::TutorialConditionWaitForMenuOpen);

namespace Game {

void TutorialConditionAreaNotUnlocked::Describe(Reflect<TutorialConditionAreaNotUnlocked>& type) {
    type.Field("areaNotUnlocked", &TutorialConditionAreaNotUnlocked::areaNotUnlocked);
}

bool TutorialConditionAreaNotUnlocked::GetIsVerified(TutorialController& controller) {
    return !controller.GameManager().GetAreaUnlocked(areaNotUnlocked);
}

void TutorialConditionAreaUnlocked::Describe(Reflect<TutorialConditionAreaUnlocked>& type) {
    type.Field("areaUnlocked", &TutorialConditionAreaUnlocked::areaUnlocked);
}

bool TutorialConditionAreaUnlocked::GetIsVerified(TutorialController& controller) {
    return controller.GameManager().GetAreaUnlocked(areaUnlocked);
}

bool TutorialConditionCloseMenu::GetIsVerified(TutorialController& controller) {
    return !controller.MenuController()->MenuOpen();
}

void TutorialConditionEnoughMoney::Describe(Reflect<TutorialConditionEnoughMoney>& type) {
    type.Field("moneyToReach", &TutorialConditionEnoughMoney::moneyToReach);
}

bool TutorialConditionEnoughMoney::GetIsVerified(TutorialController& controller) {
    // Reaching the amount exactly is enough: with moneyToReach at 50, a balance of 50 passes.
    return controller.GameManager().Currency() >= moneyToReach;
}

void TutorialConditionEnoughMoneyToAfford::Describe(Reflect<TutorialConditionEnoughMoneyToAfford>& type) {
    type.Field("enoughMoneyToAfford", &TutorialConditionEnoughMoneyToAfford::enoughMoneyToAfford);
}

bool TutorialConditionEnoughMoneyToAfford::GetIsVerified(TutorialController& controller) {
    const IdleTemplateGameManager& game = controller.GameManager();
    // The cost is looked up by the enumerator's name and not its number, so renaming an AreaId
    // changes which cost is found.
    return game.Currency() >= game.GetAreaUnlockCost(EnumName(enoughMoneyToAfford));
}

void TutorialConditionMoneyEarned::Describe(Reflect<TutorialConditionMoneyEarned>& type) {
    type.Field("initialCurrency", &TutorialConditionMoneyEarned::initialCurrency);
}

bool TutorialConditionMoneyEarned::GetIsVerified(TutorialController& controller) {
    const double currency = controller.GameManager().Currency();
    // The first call answers false, since the balance is compared with itself. From a start of
    // 100, a balance of 100 still fails and 101 passes. The start does not move when money is
    // spent: after a drop to 40, the balance must climb past 100 again.
    if (initialCurrency < 0) initialCurrency = currency;
    return currency > initialCurrency;
}

bool TutorialConditionTap::GetIsVerified(TutorialController& /*controller*/) {
    // Asks whether a finger is down now and not whether a new press began, so one still held from
    // the step before counts too.
    return Engine::Slot<Engine::Input>().TouchCount() > 0;
}

void TutorialConditionWait::Describe(Reflect<TutorialConditionWait>& type) {
    type.Field("waitForSeconds", &TutorialConditionWait::waitForSeconds);
    type.Field("time", &TutorialConditionWait::time);
}

bool TutorialConditionWait::GetIsVerified(TutorialController& /*controller*/) {
    const double now = Engine::Time::Now();
    // With the default wait of 1, a first call at 12 stores 12 and answers false. At 13 the
    // difference is exactly 1, which still fails, and the next later frame passes.
    if (time < 0) time = static_cast<float>(now);
    return now - time > waitForSeconds;
}

bool TutorialConditionWaitForMenuClose::GetIsVerified(TutorialController& controller) {
    return controller.MenuController()->MenuFullyClosed();
}

bool TutorialConditionWaitForMenuOpen::GetIsVerified(TutorialController& controller) {
    return controller.MenuController()->MenuFullyOpened();
}

}
