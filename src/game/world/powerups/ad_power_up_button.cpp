/*
 * Drives one button of the power-up bar through an offer and then an effect, both timed by the
 * same pair `activationTime` and `duration`. `Setup` must come first, since it finds the animator
 * and ties the button to its world object. The controller then calls `ShowOffer` or `ShowEffect`,
 * which enable the component so that `OnFrame` counts. When the time is up the button asks the
 * controller to hide it. `effectActive` tells which of the two phases is running.
 */
#include "game/world/powerups/ad_power_up_button.h"

#include "base/format.h"
#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/text/rich_label.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/binding/ui_manager.h"
#include "game/ui/menus/game_menu_controller.h"
#include "game/ui/popups/video_reward_popup.h"
#include "game/ui/utilities/ui_timer_border.h"
#include "game/world/powerups/ads_controller.h"
#include "game/world/powerups/rv_game_object.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::AdPowerUpButton);

namespace Game {

void AdPowerupData::Describe(Reflect<AdPowerupData>& type) {
    type.Field("type", &AdPowerupData::type);
    type.Field("placementTag", &AdPowerupData::placementTag);
    type.Field("button", &AdPowerupData::button).Required();
}

void AdPowerUpButton::Describe(Reflect<AdPowerUpButton>& type) {
    type.Field("uiTimerBorder", &AdPowerUpButton::uiTimerBorder).Required();
    type.Field("mode", &AdPowerUpButton::mode);
    type.Method("OnFullyShown", &AdPowerUpButton::OnFullyShown);
    type.Method("OnFullyHidden", &AdPowerUpButton::OnFullyHidden);
    type.Method("Pressed", &AdPowerUpButton::Pressed);
}

void AdPowerUpButton::Setup(AdsController& controller, IdleTemplateGameManager& idleGameManager,
                            const AdPowerupData& data) {
    adsController = controller;
    gameManager = idleGameManager;
    powerupData = data;
    container = GetComponent<Engine::RectTransform>();
    animator = GetComponent<Engine::Animator>();
    const std::vector<Ref<Engine::RichLabel>> labels = GetGameObject().GetComponentsInChildren<Engine::RichLabel>(true);
    if (!labels.empty()) timeLabel = labels.front();
    updateTimeLabel = static_cast<bool>(timeLabel);
    // Only the first world object of this type is taken. Its arrival is reported back here, so
    // that an offer can wait for it.
    for (const Ref<RVGameObject>& object : Engine::FindComponents<RVGameObject>()) {
        if (object->GetType() != data.type) continue;
        rvGameObject = object;
        object->Setup(idleGameManager);
        object->OnIntroAnimDone.Add(this, &AdPowerUpButton::OnRVGameObjectAppeared);
        break;
    }
    uiTimerBorder->SetTimer(duration);
    if (const auto button = GetComponent<Engine::Button>()) button->Clicked.Add(this, &AdPowerUpButton::Pressed);
}

// The animator's flag is the only record of visibility, and it changes when the move starts, not
// when it ends.
bool AdPowerUpButton::Visible() const { return animator->GetBool("appear"); }

void AdPowerUpButton::SetVisible(bool value) {
    // Returning early matters: setting `animating` without a change of the flag would start no
    // move, and so no event would come to clear it.
    if (Visible() == value) return;
    animator->SetBool("appear", value);
    animating = true;
    if (!value) Deactivate();
}

void AdPowerUpButton::Deactivate() {
    // Leaves no time remaining, so `RemainingDuration` answers 0 for a button that is switched
    // off.
    activationTime = duration;
    SetEnabled(false);
    if (rvGameObject && rvGameObject->OfferAfterArrived()) rvGameObject->Disappear();
    effectActive = false;
}

void AdPowerUpButton::ShowOffer(float offerDuration) {
    activationTime = 0;
    duration = offerDuration;
    SetEnabled(true);
    effectActive = false;
    animator->SetBool("timer", false);
    animator->SetBool("free", gameManager->NoAdsMode());
    uiTimerBorder->GetGameObject().SetActive(true);
    uiTimerBorder->SetTimer(offerDuration);
    uiTimerBorder->StartTimer();
}

void AdPowerUpButton::ShowEffect(float effectDuration, double valueAmount, const std::string& prefix) {
    activationTime = 0;
    duration = effectDuration;
    SetEnabled(true);
    effectActive = true;
    // An effect with an amount but no finite length has nothing to count down, so the button shows
    // the amount for 2 seconds instead. An amount of 500 with duration 0 takes this path; with
    // duration 30 it gets a countdown.
    displayingValue = valueAmount >= 1 && (effectDuration <= 0 || std::isinf(effectDuration));
    if (displayingValue) {
        duration = 2;
        animator->SetBool("timer", true);
    } else {
        animator->SetBool("timer", effectDuration > 0 && std::isfinite(effectDuration));
    }
    if (timeLabel) timeLabel->SetText(valueAmount >= 1 ? prefix + Ui::UiManager::ShortValue(valueAmount, "0") : "");
    // Replaces the amount just written with the countdown, unless the amount is what is being
    // displayed.
    ShowTime();
}

// A countdown may start, grow or wake after this frame's update, and would be drawn until the next with what it read
// before, so each of those writes it at once.
void AdPowerUpButton::ShowTime() {
    if (updateTimeLabel && !displayingValue) timeLabel->SetText(RemainingTime());
}

void AdPowerUpButton::ExtendTime(float extra) {
    duration += extra;
    ShowTime();
}

void AdPowerUpButton::SetTimeLeft(float seconds) {
    // With a duration of 30 and 12 seconds left, `activationTime` becomes 18. More seconds than
    // the duration make it negative, and the time left is still right.
    activationTime = duration - seconds;
    ShowTime();
}

std::string AdPowerUpButton::RemainingTime() const {
    if (!effectActive) return "00:00";
    // 125.7 seconds are cut to 125 and read "02:05"; 3725 seconds read "62:05".
    const int seconds = Saturate(std::floor(RemainingDuration()));
    return FormatNumber(seconds / 60, "00") + ":" + FormatNumber(seconds % 60, "00");
}

void AdPowerUpButton::Pause() {
    // Disabling the component stops `OnFrame` and with it the count. An offer is not paused, and
    // neither is a button in the middle of a move.
    if (!animating && effectActive) SetEnabled(false);
}

void AdPowerUpButton::Resume() {
    if (!animating && effectActive) SetEnabled(true);
    ShowTime();
}

void AdPowerUpButton::Pressed() { adsController->OnButtonPressed(*this); }

void AdPowerUpButton::OnRVGameObjectAppeared(RVGameObject& object) {
    // An endless offer never reaches its duration in `OnFrame`, so it stays until something else
    // hides it.
    if (object.OfferAfterArrived()) adsController->ShowOffer(object.GetType(), infinity);
}

// An offer or effect never runs out under its own pop-up, nor while the bar is held still.
void AdPowerUpButton::OnFrame() {
    // The count goes on while the end is held back, so an overdue button goes on the first frame
    // that nothing holds it.
    activationTime += Engine::Time::Delta();
    uiTimerBorder->GetGameObject().SetActive(!effectActive);
    ShowTime();
    if (activationTime < duration || adsController->HeldStill()) return;
    const auto menus = gameManager->GetGameMenuController().Cast<GameMenuController>();
    // The test is for the kind of pop-up, so one that was opened for another button holds this one
    // too.
    if (menus->CurrentMenu().As<VideoRewardPopup>()) return;
    // This must come before `Deactivate`: the controller ends the effect only while `EffectActive`
    // is still true.
    adsController->Hide(*this);
    Deactivate();
}

}
