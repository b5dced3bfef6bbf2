#pragma once

#include "game/world/powerups/ad_power_up_button.h"
#include "template/idle/economy/economy_types.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

class AdsController;

/// The timing of one power-up type's offers, on the controller's clock.
class AdsControllerOffer : public Tracked, public IAdsControllerOffer {
public:
    AdsControllerOffer(PowerUpType type, AdsController& controller, std::string placementTag);

    PowerUpType GetType() const { return type; }
    const MetaDataStorageIdleRewardedVideo& RvData() const { return *rvData; }
    const std::string& PlacementTag() const { return placementTag; }
    float LastActiveTime() const { return lastActiveTime; }
    void SetLastActiveTime(float value) { lastActiveTime = value; }
    float NextOfferTime() const { return nextOfferTime; }

    float EffectDuration() const;
    float MaximumEffectDuration() const;
    float OfferDuration() const;
    float Lockout() const;
    float Multiplier() const;
    float Multiplier2() const;
    bool Active() const;
    bool CanStack() const;
    bool CanShow() const;
    bool CanOffer() const;
    bool OnOffer() const;

    void Reset();
    void SetOfferTime(float time);
    void GenerateOfferTime();
    bool AdAvailable() const;
    void ExtendOffer(float extra);

private:
    Ref<AdsController> adsController;
    Shared<MetaDataStorageIdleRewardedVideo> rvData;
    std::string placementTag;
    PowerUpType type;
    float nextOfferTime = 0;
    float lastActiveTime = 0;
};

/// Offers the power-ups on the bar from time to time, shows the advert for one and starts it. The economy's side of
/// each effect is the game manager's. It belongs on a root object of the asset scene, and runs only once set up.
class AdsController : public Engine::Component, public IAdsController {
public:
    using Mode = AdPowerUpButtonMode;

    static void Describe(Reflect<AdsController>& type);

    void OnWake() override { SetEnabled(false); }
    void OnFrame() override;

    void Setup(IdleTemplateGameManager& idleGameManager) override;
    IdleTemplateGameManager& GameManager() const { return *gameManager; }
    float TotalTime() const { return totalTime; }
    PowerUpType NextOfferType() const { return nextOfferType; }
    /// Throws for a type without a configured power-up.
    AdsControllerOffer& Offer(PowerUpType type) const;
    const std::vector<Ref<AdPowerUpButton>>& PowerupButtons() const { return powerupButtons; }
    const Ref<AdPowerUpButton>& LastPowerUpShown() const { return lastPowerUpShown; }

    void ShowOffer(PowerUpType type, float duration);
    void ShowEffect(PowerUpType type, float duration, double amount, const std::string& prefix);
    void ActivatePowerUp(PowerUpType type, std::optional<float> overrideValue);
    void ForcePowerUp(PowerUpType type, float value) override;
    void DeactivatePowerUp(PowerUpType type);
    void Hide(AdPowerUpButton& button);
    void Hide(PowerUpType type);
    /// Ends every running effect, then hides every button.
    void Reset() override;
    struct Found {
        Ref<AdPowerUpButton> button;
        int index = -1;
    };
    Found GetPowerUpByType(PowerUpType type, std::optional<Mode> modeFilter = {}) const;

    void OnButtonPressed(AdPowerUpButton& button);
    void OnDisplayAd();
    void OnCancelAd();
    void OnRVGameObjectTapped(RVGameObject& object);
    bool PowerUpAdvertAvailable(const AdPowerUpButton& button) const;
    void RegisterPowerUpAdvertButton(const AdPowerUpButton& button) const;
    void OnOfflineCampaign();
    void ToggleVisible(bool visible);
    /// Whether the player is touching the screen or the mouse rests on an offer: the bar then neither moves nor
    /// changes, and no offer runs out.
    bool HeldStill() const;

private:
    bool PointerRestsOnAnOffer(Vector2 point) const;
    void UpdateOffers();
    static bool RefreshListPositions(const std::vector<Ref<AdPowerUpButton>>& list);
    void JoinBar(AdPowerUpButton& button);
    void MoveToEnd(const AdPowerUpButton& button);
    void AdvertEnded();
    Routine ForceWhenFree(PowerUpType type, float value);

    std::vector<AdPowerupData> powerups;
    Ref<GameObject> campaignButtonGameObject;
    Ref<Engine::CanvasGroup> thisCanvasGroup;

    Ref<IdleTemplateGameManager> gameManager;
    std::vector<Ref<AdPowerUpButton>> powerupButtons;
    OrderedMap<PowerUpType, std::unique_ptr<AdsControllerOffer>> offers;
    Ref<AdPowerUpButton> lastPowerUpShown;
    PowerUpType nextOfferType = PowerUpType::Undefined;
    float totalTime = 0;
    bool refreshPositions = false;
};

}
