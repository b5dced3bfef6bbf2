#include "framework/core/scenes/managed_scene.h"
#include "framework/core/scenes/scene_initialiser.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "support/framework/framework_test.h"

namespace Zelvoran {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Journal {
    std::vector<std::string> lines;
};
void Note(const std::string& who, const std::string& what) {
    Engine::Slot<Journal>().lines.push_back(who + " " + what);
}

class Saves : public SaveGameManager {};

/// Notes every call, and counts its pauses in the saved game.
class Witness : public Manager {
public:
    void OnLoadSceneAssets(const Shared<IAssetHandle>&) override { Note(Name(), "load assets"); }
    void OnAssetSceneLoaded(const Shared<IScene>& scene, const Shared<IAssetHandle>&) override {
        Note(Name(), "got " + scene->Name());
        if (scene->Name() == "Ruin") throw Error("unfit");
    }
    void OnAssetLoadingComplete(const Shared<IScene>&) override { Note(Name(), "assets complete"); }

protected:
    void OnInitialise() override { Note(Name(), "initialise"); }
    void OnRegister() override {
        saves = GetInitialiser()->AcquireManager<Saves>();
        Note(Name(), "register");
    }
    void OnActivate(bool firstActivation) override {
        Note(Name(), firstActivation ? "activate" : "activate again");
        Manager::OnActivate(firstActivation);
    }
    void OnDeactivate() override {
        Note(Name(), "deactivate");
        Manager::OnDeactivate();
    }
    void OnShutdown() override {
        Note(Name(), "shut down");
        Manager::OnShutdown();
    }
    void OnPause(bool paused) override {
        Note(Name(), paused ? "pause" : "resume");
        if (paused) saves->SetInt(Name(), saves->GetInt(Name()) + 1);
    }

private:
    Ref<Saves> saves;
};
class Kept : public Witness {};
class Dropped : public Witness {};
class Added : public Witness {};

class Stage : public SceneInitialiser {
public:
    static void Describe(Reflect<Stage>& type) {
        type.Field("managers", &Stage::managers);
        type.Field("loadsAssets", &Stage::loadsAssets);
    }

    Ref<SaveGameManager> GetSaveGameManager() const override { return GetManager<Saves>(); }

protected:
    void OnInitialise() override {
        SceneInitialiser::OnInitialise();
        for (const std::string& name : managers) AcquireManager(*FindType(name));
    }
    void OnActivate() override {
        SceneInitialiser::OnActivate();
        Say("activate");
        Overhear<NotificationBeforeLoadSceneAssets, NotificationLoadSceneAssets, NotificationAssetSceneLoaded,
                 NotificationLoadSceneAssetsComplete, NotificationAssetSceneUnloaded,
                 SceneManagement::SceneLoadedNotification>();
        GetNotificationManager()->Listen<NotificationSceneTransitionComplete>(this, [](const auto& transition) {
            Note(transition.previousScene.value_or("nothing"), "became " + transition.loadedScene);
        });
    }
    void OnDeactivate() override {
        SceneInitialiser::OnDeactivate();
        Say("deactivate");
    }
    void OnShutdown() override {
        Say("shut down");
        SceneInitialiser::OnShutdown();
    }
    void OnPause(bool paused) override { Say(paused ? "pause" : "resume"); }
    void PrepareLoadAssets(Action<bool> completionAction) override {
        GetAsynchronousExecutors().DeferExecution([=, this] { completionAction(loadsAssets); });
    }
    void OnLoadingComplete() override { Say("loaded"); }
    void OnInitialisationException(std::exception_ptr error, const std::string&, bool) override {
        Say("failed: " + MessageOf(error));
    }

private:
    void Say(const std::string& what) const { Note(GetScene()->Name(), what); }
    template <class... Notifications>
    void Overhear() {
        const auto heard = [](const auto& notification) { Note("bus", ShortNameOf(typeid(notification))); };
        (GetNotificationManager()->Listen<Notifications>(this, heard), ...);
    }

    std::vector<std::string> managers;
    bool loadsAssets = true;
};

REGISTER_TYPE(Stage);
REGISTER_TYPE(Kept);
REGISTER_TYPE(Dropped);
REGISTER_TYPE(Added);

class LifecycleTest : public Testing::RuntimeTest {
public:
    void AddStage(const std::string& name, const std::string& fields) {
        AddFile(name + ".scene.json", R"({"objects": [{"name": "Initialiser", "Stage": {)" + fields + "}}]}");
    }
    Ref<Stage> Launch(const std::string& name) {
        LoadScene(name);
        Run(1s);
        return Engine::FindComponent<Stage>();
    }
    static std::vector<std::string> TakeJournal() { return std::exchange(Engine::Slot<Journal>().lines, {}); }
    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (const auto& scene : Engine::Slot<Engine::Scenes>().Loaded()) names.push_back(scene->Name());
        return names;
    }
};

TEST_F(LifecycleTest, LaunchesSwitchesScenePausesAndQuitsInOrder) {
    AddStage("Title", R"("managers": ["Kept", "Dropped"], "assetSceneName": "Backdrop")");
    AddStage("Play", R"("managers": ["Added", "Kept"])");
    AddFile("Backdrop.scene.json", R"({"objects": [{"name": "Sky"}]})");

    const Ref<SceneManager> scenes = Launch("Title")->GetSceneManager();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Kept initialise",
                                                       "Kept register",
                                                       "Dropped initialise",
                                                       "Dropped register",
                                                       "Kept activate",
                                                       "Dropped activate",
                                                       "Title activate",
                                                       "bus NotificationBeforeLoadSceneAssets",
                                                       "Kept load assets",
                                                       "Dropped load assets",
                                                       "bus NotificationLoadSceneAssets",
                                                       "Kept got Backdrop",
                                                       "Dropped got Backdrop",
                                                       "bus NotificationAssetSceneLoaded",
                                                       "bus NotificationLoadSceneAssetsComplete",
                                                       "nothing became Title",
                                                       "Kept assets complete",
                                                       "Dropped assets complete",
                                                       "Title loaded",
                                                       "bus SceneLoadedNotification"}));
    EXPECT_EQ(Engine::Slot<Engine::Scenes>().Active().Name(), "Backdrop");

    EXPECT_THROW(scenes->LoadScene("Title"), ArgumentError);
    const Shared<SceneManager::Scene> handle = scenes->LoadScene("Play").Cast<SceneManager::Scene>();
    EXPECT_FALSE(handle->Cancel());
    EXPECT_EQ(handle->ToString(), "[Scene: name=, state=Loading]");
    Run(1s);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"bus SceneLoadedNotification",
                                                       "Kept deactivate",
                                                       "Kept pause",
                                                       "Dropped deactivate",
                                                       "Dropped pause",
                                                       "bus NotificationAssetSceneUnloaded",
                                                       "Title deactivate",
                                                       "Added initialise",
                                                       "Added register",
                                                       "Kept register",
                                                       "Added activate",
                                                       "Kept activate again",
                                                       "Kept resume",
                                                       "Dropped shut down",
                                                       "Title shut down",
                                                       "Play activate",
                                                       "bus NotificationBeforeLoadSceneAssets",
                                                       "Added load assets",
                                                       "Kept load assets",
                                                       "bus NotificationLoadSceneAssets",
                                                       "bus NotificationLoadSceneAssetsComplete",
                                                       "Title became Play",
                                                       "Play loaded"}));
    EXPECT_THAT(LoadedScenes(), ElementsAre("Play"));
    EXPECT_EQ(handle->ToString(), "[Scene: name=Play, state=Cancelled]");
    EXPECT_EQ(scenes->FirstSceneName(), "Title");

    runtime->SetPaused(true);
    EXPECT_THAT(TakeJournal(), UnorderedElementsAre("Play pause", "Added pause", "Kept pause"));
    runtime->SetPaused(false);
    EXPECT_THAT(TakeJournal(), UnorderedElementsAre("Play resume", "Added resume", "Kept resume"));
    runtime->Quit();
    EXPECT_THAT(TakeJournal(), UnorderedElementsAre("Play pause", "Added pause", "Kept pause"));

    Relaunch();
    EXPECT_EQ(Launch("Title")->GetSaveGameManager()->GetInt("Kept"), 3);
    runtime->SetPaused(true);
    TakeJournal();
    runtime->Quit();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(LifecycleTest, APauseBeforeActivationIsDroppedAndARefusedPreparationSkipsTheAssetLoading) {
    AddStage("Title", R"("assetSceneName": "Backdrop", "loadsAssets": false)");
    LoadScene("Title");
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    Run(1s);
    EXPECT_FALSE(Engine::FindComponent<Stage>()->GetSceneManager()->Busy());
    EXPECT_THAT(TakeJournal(), ElementsAre("Title activate"));
}

TEST_F(LifecycleTest, AnErrorInAnAssetPhaseIsReportedAndHaltsTheStartUp) {
    AddStage("Title", R"("managers": ["Kept"], "assetSceneName": "Ruin")");
    AddFile("Ruin.scene.json", R"({"objects": []})");
    EXPECT_TRUE(Launch("Title")->GetSceneManager()->Busy());
    EXPECT_EQ(TakeJournal().back(), "Title failed: unfit");
    EXPECT_THAT(TakeCaughtErrors(), testing::Contains("unfit"));
}

}
}
