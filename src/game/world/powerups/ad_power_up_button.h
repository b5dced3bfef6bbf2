#pragma once

#include "game/prelude.h"
#include "template/idle/world_interfaces.h"

namespace Engine {
class Animator;
class RectTransform;
class RichLabel;
}

namespace Game {

class AdPowerUpButton;
class AdsController;
class RVGameObject;
class UiTimerBorder;

/// What a button of the bar is for. The value 3 is both.
enum class AdPowerUpButtonMode { Offer = 1, Timer = 2, OfferAndTimer = 3 };
DESCRIBE_ENUM(AdPowerUpButtonMode, Offer, Timer, OfferAndTimer)

/// One power-up of the bar, in its authored order.
struct AdPowerupData {
    static void Describe(Reflect<AdPowerupData>& type);

    PowerUpType type = PowerUpType::Undefined;
    std::string placementTag;
    Ref<AdPowerUpButton> button;
};

/// A button of the power-up bar: it counts down an offer with its border, and then the effect with its label. Its
/// animator has the flags "appear" and "timer", whose moves end with the events "OnFullyShown" and "OnFullyHidden".
class AdPowerUpButton : public Engine::Component, public IAdPowerUpButton {
public:
    using Mode = AdPowerUpButtonMode;

    static void Describe(Reflect<AdPowerUpButton>& type);

    void OnWake() override { SetEnabled(false); }
    void OnFrame() override;

    void Setup(AdsController& controller, IdleTemplateGameManager& idleGameManager, const AdPowerupData& data);
    bool HasMode(Mode wanted) const {
        return (static_cast<int>(mode) & static_cast<int>(wanted)) == static_cast<int>(wanted);
    }
    const AdPowerupData& PowerupData() const { return powerupData; }
    const Ref<RVGameObject>& GetRVGameObject() const { return rvGameObject; }
    Engine::RectTransform& Container() const { return *container; }
    Vector2& Velocity() { return velocity; }

    bool Visible() const;
    void SetVisible(bool value);
    bool Animating() const { return animating; }
    bool EffectActive() const { return effectActive; }
    void OnFullyShown() { animating = false; }
    void OnFullyHidden() { animating = false; }

    void Deactivate();
    void ShowOffer(float offerDuration);
    void ShowEffect(float effectDuration, double valueAmount, const std::string& prefix);
    float RemainingDuration() const { return std::max(duration - activationTime, 0.0f); }
    /// mm:ss, where the minutes may pass 59; "00:00" while no effect runs.
    std::string RemainingTime() const;
    float Duration() const { return duration; }
    void ExtendTime(float extra);
    void SetTimeLeft(float seconds);
    void Pause();
    void Resume();
    /// The button's own press.
    void Pressed();

private:
    void OnRVGameObjectAppeared(RVGameObject& object);
    void ShowTime();

    Ref<UiTimerBorder> uiTimerBorder;
    Mode mode = Mode::OfferAndTimer;

    AdPowerupData powerupData;
    Ref<AdsController> adsController;
    Ref<IdleTemplateGameManager> gameManager;
    Ref<RVGameObject> rvGameObject;
    Ref<Engine::RectTransform> container;
    Ref<Engine::Animator> animator;
    Ref<Engine::RichLabel> timeLabel;
    Vector2 velocity;
    float activationTime = 0;
    float duration = 0;
    bool updateTimeLabel = false;
    bool displayingValue = false;
    bool animating = false;
    bool effectActive = false;
};

}
