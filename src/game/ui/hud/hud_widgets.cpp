/*
 * Small HUD components that work apart from one another and keep their own state. Some are pushed
 * by calls from outside, such as the timer, the multiplier text and the colour fade; the anchor
 * helper instead reads the game manager each frame.
 */
#include "game/ui/hud/hud_widgets.h"

#include "base/maths.h"
#include "base/number_format.h"
#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/text/rich_label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/widgets/zelvoran_image.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::RadialTimer);
REGISTER_TYPE(Game::PrestigeHud);
REGISTER_TYPE(Game::TopPanelColourChanger);
REGISTER_TYPE(Game::UiAreaPopupDependency);
REGISTER_TYPE(Game::OfflineEarningTransformHelper);
REGISTER_TYPE(Game::ButtonPressedAnimation);
REGISTER_TYPE(Game::ButtonPressedAnimationHelper);

namespace Game {

void RadialTimer::Describe(Reflect<RadialTimer>& type) {
    type.Field("radialImage", &RadialTimer::radialImage).Required();
    type.Field("animator", &RadialTimer::animator).Required();
    type.Field("dontLookAtCam", &RadialTimer::dontLookAtCam);
}

void RadialTimer::OnWake() {
    animActive = Engine::ParameterId("Active").id;
    cam = Engine::Camera::Main();
}

void RadialTimer::UpdateTimer(float progress, bool show) {
    // The true progress is kept even while the dial is hidden and its fill drawn as 0.
    fillAmmount = progress;
    const float fill = show ? progress : 0;
    radialImage->SetFillAmount(fill);
    if (!dontLookAtCam && cam) GetTransform().LookAt(cam->GetTransform().Position());
    // The animator is told on a change between empty and filled, not on each update; toggleShow
    // remembers the last state sent.
    if (toggleShow && fill <= 0) {
        toggleShow = false;
        animator->SetBool(animActive, false);
    } else if (!toggleShow && fill > 0) {
        toggleShow = true;
        animator->SetBool(animActive, true);
    }
}

void PrestigeHud::Describe(Reflect<PrestigeHud>& type) {
    type.Field("multiplierText", &PrestigeHud::multiplierText).Required();
    type.Field("multiplierAnimator", &PrestigeHud::multiplierAnimator).Required();
}

void PrestigeHud::ShowMultiplier(double multiplier) {
    // The multiplier is shown as the gain over 1: 1.5 gives (1.5 - 1) * 100 = 50, so "+50%".
    multiplierText->SetText("+" + FormatNumber((multiplier - 1) * 100, "N0") + "%");
    multiplierAnimator->SetBool("appear", true);
}

void TopPanelColourChanger::Describe(Reflect<TopPanelColourChanger>& type) {
    type.Field("images", &TopPanelColourChanger::images);
    type.Field("defaultColour", &TopPanelColourChanger::defaultColour);
}

// An older fade left running would go on writing its own colour over the new one.
void TopPanelColourChanger::FadeTo(Colour end, float speed) {
    // The first image supplies the starting colour, so an empty list cannot be faded.
    if (images.empty()) throw InvalidOperationError("The top panel has no image to colour");
    fade.Stop();
    fade = StartRoutine(Fade(images.front()->GetColour(), end, speed));
}

Routine TopPanelColourChanger::Fade(Colour start, Colour end, float speed) {
    for (float t = 0; t < 1;) {
        // Unscaled time keeps the fade running while game time is slowed or stopped. A fade takes
        // about 1 / speed seconds, half a second at 2, and speed must be above 0 or the loop does
        // not end.
        t += Engine::Time::UnscaledDelta() * speed;
        Paint(Lerp(start, end, t));
        co_await NextFrame();
    }
    // The last step can carry t past 1, so the exact end colour is painted once more.
    Paint(end);
}

void TopPanelColourChanger::Paint(Colour colour) const {
    for (const auto& image : images) image->SetColour(colour);
}

void UiAreaPopupDependency::Describe(Reflect<UiAreaPopupDependency>& type) {
    type.Field("background", &UiAreaPopupDependency::background).Required();
    type.Field("areaName", &UiAreaPopupDependency::areaName).Required();
    type.Field("check", &UiAreaPopupDependency::check).Required();
    type.Field("padlock", &UiAreaPopupDependency::padlock).Required();
    type.Field("lockedColor", &UiAreaPopupDependency::lockedColor);
    type.Field("unlockedColor", &UiAreaPopupDependency::unlockedColor);
}

void UiAreaPopupDependency::SetArea(const std::string& area, bool locked, Colour color) {
    background->SetColour(color);
    areaName->SetText(area);
    // Tick and padlock exclude each other; one of the two is on after a call.
    check->GetGameObject().SetActive(!locked);
    padlock->GetGameObject().SetActive(locked);
}

void OfflineEarningTransformHelper::OnStart() {
    rectTransform = GetComponent<Engine::RectTransform>();
    idleGameManager = Engine::FindComponent<IdleTemplateGameManager>();
}

// Only the vertical parts of the anchors move; the horizontal ones keep their authored values.
void OfflineEarningTransformHelper::OnFrame() {
    // Both are looked up once in OnStart; if either was not found, the layout is left alone.
    if (!rectTransform || !idleGameManager) return;
    const float v = Height(idleGameManager->CampaignCount());
    // Both anchors get the same height, so the rectangle does not stretch vertically with its
    // parent.
    rectTransform->SetAnchorMin({rectTransform->AnchorMin().x, v});
    rectTransform->SetAnchorMax({rectTransform->AnchorMax().x, v});
    // A zero offset puts the rectangle right at its anchors, undoing any earlier shift.
    rectTransform->SetAnchoredPosition({});
}

void ButtonPressedAnimation::Describe(Reflect<ButtonPressedAnimation>& type) {
    type.Field("animator", &ButtonPressedAnimation::animator);
    type.Field("pressedTrigger", &ButtonPressedAnimation::pressedTrigger);
}

void ButtonPressedAnimation::OnPointerClick(const Engine::PointerEvent&) {
    // Both the animator and the trigger name are needed for a click to have an effect.
    if (animator && !pressedTrigger.empty()) animator->SetTrigger(pressedTrigger);
}

void ButtonPressedAnimationHelper::Describe(Reflect<ButtonPressedAnimationHelper>& type) {
    type.Field("pressedTrigger", &ButtonPressedAnimationHelper::pressedTrigger);
}

}
