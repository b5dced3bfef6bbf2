#pragma once

#include "game/world/forward.h"
#include "game/world/tap_detector.h"
#include "template/idle/idle_template_game_manager.h"

namespace Game {

class CharachterDrop;
class CrimeSceneManager;
class DebugUACameraController;
class Entrance;
class MusicController;
class ProgressMeterParent;
class RvRecruitBus;
class SecondBuildingHelper;

/// The police station's manager: it adds the areas' upgrade tables, the world scene and taps on it to the economy.
class IdleGameManager : public IdleTemplateGameManager {
public:
    void OnFrame() override;
    void OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle) override;
    void SetupSplitScene(const std::string& name, const Shared<IScene>& scene) override;
    void RefreshData() override;

    int CurrentSoldiers() const override;
    double MoneyMultiplier() const override;
    void SetShowUIButtons(bool value) override;
    void ShowEnableNotificationsRequest(const std::string& title, const std::string& body,
                                        const std::string& button) override;
    void ActivateRVPowerup(IAdsControllerOffer& offer, double amount) override;
    void DectivateRVPowerup(IAdsControllerOffer& offer) override;
    bool SupportsSound() const override { return true; }
    bool SupportsCampaign() const override { return true; }

    /// Whether the progress meters are shown.
    bool ShowProgress() const { return showProgress; }
    void SetShowProgress(bool value);
    const Ref<Entrance>& GetEntrance();

    /// Opens the menu of whatever is at that point of the screen. Nothing in the crime scene.
    void Tap(Vector2 position);
    /// Switches between the station and the crime-scene set.
    void ToggleCrimeScene(bool toggle);
    bool InCrimeScene() const { return inCrimeScene; }
    void DeploymentComplete();
    /// Loads the crime-scene set under the handle and sets up its manager; `onComplete`, when given, follows.
    void LoadCrimeScene(const Shared<IAssetHandle>& parentHandle, Action<const Shared<IScene>&> onComplete = {});
    const Ref<CrimeSceneManager>& GetCrimeSceneManager() const { return crimeSceneManager; }
    /// The split scene's debug camera, if it has one.
    const Ref<DebugUACameraController>& GetDebugUACameraController() const { return debugCameraController; }
    const Ref<CharachterDrop>& GetCharacterDrop() const { return characterDrop; }
    const Ref<SecondBuildingHelper>& GetSecondBuildingHelper() const { return secondBuildingHelper; }

    /// Shows on the heads-up display how many goals can be claimed.
    void UpdateAchievementUi(int achievementsCompleted);

    /// Debug setters; whatever value is given, each does its deed at once.
    void SetDebugForceEnableNotificationsDialog(bool value);
    void SetUnlockAllAreas(bool value);
    void SetUpgradeAllAreas(bool value);

    void SetupScene(const Shared<IScene>& scene) override;
    void OnLoadComplete() override;
    void SetupAreas() override;

protected:
    void OnInitialise() override;
    Ref<IAchievementManager> AcquireAchievementManager() override;
    void ShutdownCharacters() override;
    void RefreshCharacterSpeeds() override;

private:
    void ShowRecruitBus();
    void ShowPayment(int count, double value, const Ref<Engine::Object>& payer, AreaId areaId);

    Ref<CharachterDrop> characterDrop;
    Ref<ProgressMeterParent> progressMeterParent;
    Ref<MusicController> musicController;
    Ref<Entrance> entrance;
    Ref<CrimeSceneManager> crimeSceneManager;
    Ref<SecondBuildingHelper> secondBuildingHelper;
    Ref<DebugUACameraController> debugCameraController;
    Ref<RvRecruitBus> rvRecruitBus;
    double earningsRvBoostMultiplier = 1;
    bool inCrimeScene = false;
    TapDetector tapDetector;
    bool showProgress = true;
};

}
