#pragma once

#include "base/colour.h"
#include "engine/ui/pointer_event.h"
#include "game/world/forward.h"
#include "template/data/idle_enumerations.h"

namespace Engine {
class Image;
class RectTransform;
class RichLabel;
}
namespace Zelvoran::Ui {
class ZelvoranImage;
}

// The small components of the heads-up display that run on their own in a scene.
namespace Game {

/// A ring that fills with a progress and shows its "Active" state only while it is not empty.
class RadialTimer : public Engine::Component {
public:
    static void Describe(Reflect<RadialTimer>& type);

    void OnWake() override;
    void UpdateTimer(float progress, bool show);
    float FillAmmount() const { return fillAmmount; }

private:
    Ref<Engine::Image> radialImage;
    Ref<Engine::Animator> animator;
    bool dontLookAtCam = false;

    int animActive = 0;
    Ref<Engine::Camera> cam;
    bool toggleShow = false;
    float fillAmmount = 0;
};

/// The badge of the prestige bonus, as a percentage.
class PrestigeHud : public Engine::Component {
public:
    static void Describe(Reflect<PrestigeHud>& type);

    void ShowMultiplier(double multiplier);

private:
    Ref<Engine::RichLabel> multiplierText;
    Ref<Engine::Animator> multiplierAnimator;
};

/// Fades the top panel to a colour and back. A new fade takes over from one that is running.
class TopPanelColourChanger : public Engine::Component {
public:
    static void Describe(Reflect<TopPanelColourChanger>& type);
    static constexpr float ChangeSpeed = 2.5f;
    static constexpr float ResetSpeed = 5;

    void OnStart() override { ResetColour(); }
    void ChangeColour(Colour newColour) { FadeTo(newColour, ChangeSpeed); }
    void ResetColour() { FadeTo(defaultColour, ResetSpeed); }

private:
    void FadeTo(Colour end, float speed);
    Routine Fade(Colour start, Colour end, float speed);
    void Paint(Colour colour) const;

    std::vector<Ref<Ui::ZelvoranImage>> images;
    Colour defaultColour = Colour::White();
    RoutineHandle fade;
};

/// The tag of an area on a pop-up: its name, and a tick or a padlock.
class UiAreaPopupDependency : public Engine::Component {
public:
    static void Describe(Reflect<UiAreaPopupDependency>& type);

    void SetArea(const std::string& area, bool locked, Colour color);
    void SetArea(const std::string& area, bool locked) { SetArea(area, locked, locked ? lockedColor : unlockedColor); }

private:
    Ref<Engine::Image> background;
    Ref<Engine::RichLabel> areaName;
    Ref<Engine::Image> check;
    Ref<Engine::Image> padlock;
    Colour lockedColor = Colour::White();
    Colour unlockedColor = Colour::White();
};

/// Raises the marker of the offline earnings with each hour of the advert campaign.
class OfflineEarningTransformHelper : public Engine::Component {
public:
    void OnStart() override;
    void OnFrame() override;
    /// From a quarter with no campaign hours upwards.
    static float Height(int campaignCount) { return (static_cast<float>(campaignCount) + 1.5f) / 6; }

private:
    Ref<Engine::RectTransform> rectTransform;
    Ref<IdleTemplateGameManager> idleGameManager;
};

/// Fires a trigger of an animator whenever it is clicked.
class ButtonPressedAnimation : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static void Describe(Reflect<ButtonPressedAnimation>& type);

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Ref<Engine::Animator> animator;
    std::string pressedTrigger;
};

/// Names a trigger for content; it does nothing itself.
class ButtonPressedAnimationHelper : public Engine::Component {
public:
    static void Describe(Reflect<ButtonPressedAnimationHelper>& type);

private:
    std::string pressedTrigger;
};

}
