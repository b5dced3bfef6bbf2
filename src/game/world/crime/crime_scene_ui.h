/*
 * Declares the overlay that CrimeSceneManager drives and that reports button presses back to it.
 * Initialise must run before any handler, since the handlers go through the stored manager.
 */
#pragma once

#include "game/world/forward.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class RichLabel;
class Slider;
}

namespace Game {

class CrimeSceneManager;

/// The crime cycle's overlay: the report that slides in, the choice to deploy, the breach and the reward. Its buttons
/// call the handlers by name.
class CrimeSceneUi : public Engine::Component {
public:
    static void Describe(Reflect<CrimeSceneUi>& type);

    void Initialise(CrimeSceneManager& manager);
    const Ref<CrimeSceneManager>& GetCrimeSceneManager() const { return crimeSceneManager; }
    void ShowSlideIn();
    // Takes the seconds left, not the seconds passed; negative values count as 0.
    void UpdateSlideInTimer(float timeLeft);
    void ShowPopup();
    void IgnoreCrime();
    void DeployPressed();
    void BreachPressed();
    void RackupPressed();
    void ShowInCrimeUi();
    void DeploymentArrived();
    // Takes a fraction, where 1 means that the breach is done.
    void SetPercentageComplete(float fraction);
    void ShowRackup();
    void CloseAllUi();

private:
    // Turns input for the whole overlay on or off.
    void Interactive(bool value);

    // Each label gets the same reward text; the list may be empty.
    std::vector<Ref<Engine::RichLabel>> rewardTexts;
    Ref<Engine::Button> breachButton;
    Ref<Engine::Slider> missionPercentageSlider;
    Ref<GameObject> inCrimeUi;
    Ref<GameObject> bannerSpacer;
    Ref<Engine::CanvasGroup> thisCanvasGroup;
    Ref<Engine::Animator> notificationAnimator;
    Ref<Engine::Animator> rackupAnimator;
    Ref<Engine::Animator> slideInAnimator;
    Ref<Engine::RichLabel> slideInTimer;
    Ref<Engine::RichLabel> popupText;
    Ref<Engine::RichLabel> titleText;

    Ref<CrimeSceneManager> crimeSceneManager;
};

}
