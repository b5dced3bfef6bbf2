#pragma once

#include "game/world/forward.h"
#include "game/world/tap_detector.h"
#include "template/idle/idle_template_game_manager.h"

namespace Game {

class CharachterDrop;
class Entrance;
class MusicController;
class ProgressMeterParent;

/// The police station's manager: it adds the areas' upgrade tables, the world scene and taps on it to the economy.
class IdleGameManager : public IdleTemplateGameManager {
public:
    void OnFrame() override;
    void OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle) override;
    void RefreshData() override;

    int CurrentSoldiers() const override;
    bool SupportsSound() const override { return true; }
    bool SupportsCampaign() const override { return true; }
    bool SupportsDoubleMoney() const override { return true; }

    /// Whether the progress meters are shown.
    bool ShowProgress() const { return showProgress; }
    void SetShowProgress(bool value);
    const Ref<Entrance>& GetEntrance();

    /// Opens the menu of whatever is at that point of the screen.
    void Tap(Vector2 position);

    /// Shows on the heads-up display how many goals can be claimed.
    void UpdateAchievementUi(int achievementsCompleted);

    void DebugForceEnableNotificationsDialog();
    void UnlockAllAreas();
    void UpgradeAllAreas();

protected:
    void SetupScene(const Shared<IScene>& scene) override;
    Ref<IAchievementManager> AcquireAchievementManager() override;
    void OnLoadComplete() override;
    void SetupAreas() override;
    void ShutdownCharacters() override;
    void RefreshCharacterSpeeds() override;

private:
    void ShowPayment(int count, double value, const Ref<Engine::Object>& payer, AreaId areaId);

    Ref<CharachterDrop> characterDrop;
    Ref<ProgressMeterParent> progressMeterParent;
    Ref<MusicController> musicController;
    Ref<Entrance> entrance;
    TapDetector tapDetector;
    bool showProgress = true;
};

}
