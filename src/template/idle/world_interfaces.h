#pragma once

#include "base/vector.h"
#include "template/data/idle_enumerations.h"
#include "template/prelude.h"

// All that the idle manager sees of the game above it. It finds the components by these interfaces.
namespace Template {

class IdleTemplateGameManager;

/// The building of one area.
class IBuilding {
public:
    virtual ~IBuilding() = default;

    virtual AreaId GetAreaId() const = 0;
    virtual BuildingState BuildState() const = 0;
    virtual double ProductValue() const = 0;
    virtual double ProductValueNoRV() const = 0;
    virtual double ProcessingCapacity() const = 0;
    virtual double ProcessingRate() const = 0;
    virtual double FixedIntervalFrequency() const = 0;
};

/// The owner of the world's buildings.
class IBuildingsController {
public:
    using BuildingList = std::vector<Ref<IBuilding>>;

    virtual ~IBuildingsController() = default;

    virtual BuildingList AllBuildings() const = 0;
    virtual BuildingList BuiltBuildings() const = 0;
    /// Empty when the area has none.
    virtual Ref<IBuilding> FindBuilding(AreaId areaId) const = 0;
    virtual int GetNumberOfAreasThatCanBeUnlocked() const = 0;
    virtual void RefreshData() = 0;
    virtual void ResetAllBuildings() = 0;
    virtual void SaveState() = 0;
};

/// The camera that the player drags.
class IDragCameraController {
public:
    virtual ~IDragCameraController() = default;

    virtual void SetInputEnabled(bool value) = 0;
    virtual float ZoomLevel() const = 0;
    virtual void PanToTarget(const Transform& target, float duration, float zoomValue, Action<> onComplete) = 0;
    virtual void SetExperimentValues(float maxFov, float nearClip, float farClip, Vector3 followOffset,
                                     Vector3 followDamping) = 0;
};

/// A power-up's button and its offer. The manager only hands them on.
class IAdPowerUpButton {
public:
    virtual ~IAdPowerUpButton() = default;
};
class IAdsControllerOffer {
public:
    virtual ~IAdsControllerOffer() = default;
};

/// Offers and runs the power-ups. It belongs on a root object of the asset scene.
class IAdsController {
public:
    virtual ~IAdsController() = default;

    virtual void Setup(IdleTemplateGameManager& gameManager) = 0;
    virtual void Reset() = 0;
    virtual void ForcePowerUp(PowerUpType type, float value) = 0;
};

/// Slides the game's menus in and out. It belongs on a root object of the asset scene.
class IGameMenuController {
public:
    virtual ~IGameMenuController() = default;

    /// Raised at the end of every transition, with the menu that came and the one that went. Either may be empty.
    Event<const Ref<Engine::Component>&, const Ref<Engine::Component>&> TransitionDoneAction;

    virtual void Setup(IdleTemplateGameManager& gameManager) = 0;
    /// These two stand for `OpenMenu` and `OpenVideoRewardPopup`, whose results are of the game's own classes.
    virtual void ShowMenu(const std::string& menuId) = 0;
    virtual void ShowVideoRewardPopup(const std::string& menuId, IAdPowerUpButton& button) = 0;
    virtual void CloseMenu() = 0;
    /// One is open or opening.
    virtual bool MenuOpen() const = 0;
};

/// Coins that fly to a counter.
class ICollectBurst {
public:
    using Currency = BurstCurrency;

    virtual ~ICollectBurst() = default;

    virtual Currency CurrencyType() const = 0;
    /// Each coin that arrives passes its share of the amount, and false.
    virtual void Burst(double amount, Action<double, bool> onParticleHit) = 0;
};

/// Counts what the player has done.
class IAchievementManager {
public:
    virtual ~IAchievementManager() = default;

    virtual void Initialise(IdleTemplateGameManager& gameManager) = 0;
    virtual void CountAdvertWatched() = 0;
    /// Once for each power-up started, also a free one.
    virtual void AddToTotalAdsWatched(int count) = 0;
    /// When a crime scene has been breached.
    virtual void HandleDeploymentComplete() = 0;
};

}
