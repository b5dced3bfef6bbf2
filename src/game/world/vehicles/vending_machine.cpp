/*
 * Lets a machine fill for a random time, then pays out currency when it is tapped and starts
 * filling again. Unlocking the area starts the timer, OnFrame advances it until the money shows,
 * and a tap pays and restarts it. Between calls timerStarted and moneyAvailable are never both
 * true, so the machine is locked, filling or ready.
 */
#include "game/world/vehicles/vending_machine.h"

#include "base/reflection.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/text/rich_label.h"
#include "engine/ui/canvas.h"
#include "framework/foundation/device/haptic_feedback.h"
#include "framework/ui/binding/ui_manager.h"
#include "game/world/idle_game_manager.h"
#include "template/data/economy_rows.h"

REGISTER_TYPE(Game::VendingMachine);

namespace Game {

void VendingMachine::Describe(Reflect<VendingMachine>& type) {
    type.Field("areaUnlockedBy", &VendingMachine::areaUnlockedBy);
    type.Field("moneyObject", &VendingMachine::moneyObject).Required();
    type.Field("moneyAnim", &VendingMachine::moneyAnim).Required();
    type.Field("moneyParticles", &VendingMachine::moneyParticles).Required();
    type.Field("coinTexts", &VendingMachine::coinTexts);
}

void VendingMachine::OnWake() {
    canvas = Engine::Canvas::Above(moneyAnim->GetGameObject());
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!canvas->WorldCamera()) canvas->SetWorldCamera(camera);
    moneyObject->SetActive(false);
    // Turns the canvas parallel to the camera's view. The rotation is copied once, at wake, and is
    // not updated here afterwards.
    canvas->GetTransform().SetRotation(camera->GetTransform().Rotation());
}

// A machine in a locked area stays hidden, but keeps listening for the unlock.
void VendingMachine::OnStart() {
    gameManager = Engine::FindComponent<IdleGameManager>();
    const std::string area = EnumName(areaUnlockedBy);
    if (gameManager->GetAreaUnlocked(areaUnlockedBy)) {
        Unlock(area);
    } else {
        GetGameObject().SetActive(false);
    }
    gameManager->AreaHasUnlocked.Add(this, &VendingMachine::Unlock);
}

void VendingMachine::Unlock(const std::string& areaId) {
    // The event carries the name of whichever area has opened, so other areas' unlocks must be
    // ignored. OnStart passes the machine's own name to get through the same check.
    if (areaId != EnumName(areaUnlockedBy)) return;
    GetGameObject().SetActive(true);
    StartTimer();
}

void VendingMachine::StartTimer() {
    timeSinceLastCollect = 0;
    timeBetweenCollection = static_cast<float>(Engine::GetRandom().Range(30, 60));
    timerStarted = true;
    moneyAvailable = false;
}

void VendingMachine::OnFrame() {
    if (!timerStarted) return;
    timeSinceLastCollect += Engine::Time::Delta();
    // DisplayMoney clears timerStarted, so this fires once per filling.
    if (timeSinceLastCollect >= timeBetweenCollection) DisplayMoney();
}

void VendingMachine::DisplayMoney() {
    timerStarted = false;
    moneyAvailable = true;
    moneyObject->SetActive(true);
}

void VendingMachine::Tapped() {
    if (!moneyAvailable) return;
    const auto& globals = *gameManager->GameGlobals();
    // The reward is drawn as a length of time, which the offline reward below turns into money.
    const float seconds = Engine::GetRandom().Range(static_cast<float>(globals.vendingMachineRewardMin),
                                                    static_cast<float>(globals.vendingMachineRewardMax));
    const double elite = gameManager->GetEliteModifierOfType(EliteUpgradeType::Elite_VendorEarnings);
    // The elite modifier is a fraction added on top: 0.5 with an offline reward of 200 pays 1.5 *
    // 200 = 300, and 0 pays the plain 200. The time is cut to whole seconds first, so 90.7 counts
    // as 90.
    const double amount = (1 + elite) * gameManager->GetOfflineReward(Saturate(std::trunc(seconds)), false);
    for (const Ref<Engine::RichLabel>& label : coinTexts) label->SetText(Ui::UiManager::ShortValue(amount, "0"));
    const Vector3 onScreen = gameManager->MainCam()->WorldToScreenPoint(GetTransform().Position());
    gameManager->AwardUICurrency(amount, ResourceItemType::Gift, EnumName(areaUnlockedBy), onScreen);
    moneyParticles->Play();
    // Off and on again, so that whatever rides on the payout starts over with it.
    moneyAnim->GetGameObject().SetActive(false);
    moneyAnim->GetGameObject().SetActive(true);
    moneyAnim->Play();
    moneyObject->SetActive(false);
    HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Light);
    // Clears moneyAvailable as well, so one filling pays only once and further taps do nothing
    // until the next wait is over.
    StartTimer();
}

}
