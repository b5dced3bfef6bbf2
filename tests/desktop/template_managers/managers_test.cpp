/*
 * Builds a small game around the template and starts it as a real launch would. The constructor
 * writes the configuration, store and scene files. `Launch` then provides the recording services
 * and loads the scene, whose initialiser creates the managers, and `Attach` picks those up.
 * `Start` goes on until loading is complete. The services and the list of extra managers have to
 * be in place before the scene loads, since the managers meet them during start-up.
 */
#include "managers_test.h"

#include "desktop/local_social_login.h"
#include "template/game/standalone_template_game_manager.h"

namespace Template {
namespace {

class PlainGameManager : public StandaloneTemplateGameManager {
public:
    bool SoundEnabled() const override { return true; }
    void SetSoundEnabled(bool) override {}

private:
    float MaximumAdvertWaitTime() const override { return 1; }
};

class PlainExperiments : public Manager {};

// Carries the fixture's list to the initialiser, which the scene creates and the fixture cannot
// hand arguments to.
struct MoreManagers {
    std::vector<const TypeInfo*> types;
};

class PlainInitialiser : public StandaloneTemplateInitialiser {
    const TypeInfo& GameManagerType() const override { return TypeOf<PlainGameManager>(); }
    const TypeInfo& GameExperimentManagerType() const override { return TypeOf<PlainExperiments>(); }
    void InitialiseGameExperiments() override {}
    void OnInitialise() override {
        // Runs first so that the template's own managers exist before the extra ones are acquired.
        StandaloneTemplateInitialiser::OnInitialise();
        for (const TypeInfo* type : Engine::Slot<MoreManagers>().types) AcquireManager(*type);
    }
};

REGISTER_TYPE(PlainInitialiser);

}

ManagersTest::ManagersTest() {
    frameTime = 0.05s;
    Mount("content");
    AddFile("configuration/runtimeconfiguration.json", R"({"type": "RuntimeConfiguration",
        "logoSplashPrefab": "@ui/startup/splash", "deepLinkSchemePrefix": "te", "deepLinkIdentifier": "st",
        "advertConfiguration": {"interstitialIdAndroid": "i", "rewardedIdAndroid": "r", "noInterstitialSegmentList": ["default"]}})");
    AddFile("configuration/templateconfiguration.json", R"({"type": "TemplateConfiguration"})");
    // A product's full name is the prefix, a dot and the suffix, so "p" and "gems" must match
    // "p.gems" in the store's catalogue below.
    AddFile("configuration/runtimeiapconfiguration.json", R"({"type": "RuntimeIapConfiguration", "iapPrefix": "p",
        "noBannersOnPurchase": true, "iapList": [
        {"suffix": "gems"}, {"suffix": "pass", "type": "NonConsumable"}, {"suffix": "quiet", "type": "NoAds"}]})");
    AddFile("desktop/store.json",
            R"({"type": "SandboxCatalogue", "products": {"p.gems": {"title": "Gems", "price": 2.5},
        "p.pass": {"title": "Pass", "price": 5}, "p.quiet": {"title": "Quiet", "price": 1}}})");
    AddFile("plain_world.scene.json", R"({"objects": []})");
    // "templateMetaData" refers to the child object by its name, "Tables", so the two must change
    // together.
    AddFile("plain.scene.json", R"({"objects": [{"name": "Plain",
        "PlainInitialiser": {"assetSceneName": "plain_world", "templateMetaData": "Tables"},
        "children": [{"name": "Tables", "MetaDataStorageTemplate": {"asset": {"type": "MetaDataStorageTemplateAsset",
            "sheets": {"MetaDataStorageIdlePiggyBank": [{"initialPiggyBankCurrency": 10, "piggyBankCap": 100}]}}}}]}]})");
}

void ManagersTest::Launch() {
    const std::filesystem::path folder = platform.folder.Path();
    store = Provide<Platform::Store, Desktop::SandboxStore>(folder);
    store->outcome = storeOutcome;
    network = Provide<Platform::AdvertNetwork, Desktop::TestAdverts>(platform.clock, platform.preferences);
    events = Provide<Platform::Analytics, Recording<Desktop::LocalAnalytics>>(folder, platform.clock);
    attribution = Provide<Platform::Attribution, RecordingAttribution>(folder, platform.clock);
    Provide<Platform::SocialLogin, Desktop::LocalSocialLogin>();
    // Assigned at each launch, so an empty list also clears what an earlier case left.
    Engine::Slot<MoreManagers>().types = moreManagers;
    LoadScene("plain");
    Attach();
}

void ManagersTest::Attach() {
    ASSERT_TRUE(RunUntil(3s, [&] {
        const Ref<GameObject> object = Engine::FindObject("Plain");
        // Looked up afresh at each try, because the object may not exist yet. `initialiser` stays
        // null until it does.
        initialiser = object ? object->GetComponent<PlainInitialiser>() : nullptr;
        return initialiser && initialiser->Activated();
    }));
    saves = initialiser->GetTemplateSaveGameManager();
    analytics = initialiser->GetAnalyticsManager();
}

bool ManagersTest::Finishes() {
    return RunUntil(3s, [&] { return initialiser->GetManager<PlainGameManager>()->LoadingComplete(); });
}

void ManagersTest::Start() {
    Launch();
    ASSERT_TRUE(Finishes());
    // Ten frames of 0.05 seconds let work that follows loading send its events before a case looks
    // at them.
    RunFrames(10);
}

void ManagersTest::StartAgain() {
    // `Start` provides new services and attaches again, so records begin empty and references held
    // from before the relaunch are out of date.
    Relaunch();
    Start();
}

void ManagersTest::Away(Duration time) {
    // The clock moves while the runtime is paused, so the whole time counts as absence and none of
    // it as play.
    runtime->SetPaused(true);
    platform.clock.Advance(time.count());
    runtime->SetPaused(false);
}

}
