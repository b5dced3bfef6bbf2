#include "framework/core/managed/managed_object.h"
#include "framework/core/scenes/scene_manager.h"
#include "support/framework/framework_test.h"

namespace Zelvoran {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Bell : BaseNotification {};

struct Keeper : Manager {
    static void Describe(Reflect<Keeper>& type) { type.Field("capacity", &Keeper::capacity); }

    using Manager::CreateManagedObject;
    using Manager::GetManagedObjects;
    using Manager::ManagedCount;
    using Manager::PersistManagedObject;
    using Manager::RegisterManagedBehaviour;
    using Manager::RegisterManagedScriptableObject;
    using Manager::ValidateManager;

    int capacity = 0;
};
struct HeadKeeper : Keeper {};
REGISTER_TYPE(HeadKeeper);

struct Pet : ManagedObject<Keeper> {
    void OnInitialise(Keeper& keeper) override {
        ManagedObject::OnInitialise(keeper);
        Listen<Bell>(this, &Pet::OnBell);
    }
    void OnShutdown() override {
        ++shutdowns;
        if (companion) GetManager()->ReleaseManagedObject(companion);
        ManagedObject::OnShutdown();
    }
    void OnBell(const Bell&) { ++bells; }

    Ref<Pet> companion;
    int bells = 0;
    int shutdowns = 0;
};
struct Cage : ManagedBehaviour<Keeper> {};
struct Diet : ManagedScriptableObject<Keeper> {};

class ManagerTest : public Testing::FrameworkTest {};

TEST_F(ManagerTest, ComesFromItsOneTemplateAndIsFoundOnlyAsItWasAcquired) {
    AddFile("Managers/Head.template.json", R"({"HeadKeeper": {"capacity": 7}})");
    Boot<Keeper>();
    EXPECT_EQ(GetManager<Keeper>()->capacity, 7);
    EXPECT_FALSE(GetManager<HeadKeeper>());
    EXPECT_EQ(initialiser->GetManagerImplementerList<HeadKeeper>().size(), 1u);
    EXPECT_THROW(initialiser->AcquireManager<Keeper>(), InvalidOperationError);

    AddFile("Managers/Deputy.template.json", R"({"HeadKeeper": {}})");
    Relaunch();
    Boot<Keeper>();
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre(HasSubstr("There are 2 manager prefabs for Keeper")));
    EXPECT_FALSE(initialiser->Activated());
}

TEST_F(ManagerTest, DisposesItsObjectsAtAHandOverAndThePersistentOnesAtShutdown) {
    Boot<Keeper>();
    const Shared<Keeper> keeper = GetManager<Keeper>();
    const auto passing = keeper->CreateManagedObject<Pet>(), companion = keeper->CreateManagedObject<Pet>();
    const auto lasting = keeper->CreateManagedObject<Pet>();
    passing->companion = companion;
    for (int times = 0; times < 2; ++times) keeper->PersistManagedObject(lasting);
    const Ref<Cage> cage = Spawn<Cage>("cage"), broken = Spawn<Cage>();
    keeper->RegisterManagedBehaviour(cage);
    keeper->RegisterManagedBehaviour(broken);
    Engine::DestroyNow(broken);
    const auto diet = Engine::CreateAsset<Diet>();
    keeper->RegisterManagedScriptableObject(diet);
    EXPECT_EQ(keeper->GetManagedObjects<Pet>().size(), 3u);

    Boot<Keeper>();
    EXPECT_FALSE(diet->GetManager());
    keeper->Trigger(Bell());
    EXPECT_EQ(keeper->ManagedCount(), 1);
    EXPECT_EQ(passing->bells, 0);
    EXPECT_EQ(companion->shutdowns, 1);
    EXPECT_EQ(lasting->bells, 1);
    EXPECT_FALSE(cage);
    EXPECT_TRUE(Engine::FindObject("cage"));
    EXPECT_THROW(keeper->ReleaseManagedObject(passing), InvalidOperationError);
    EXPECT_EQ(passing->shutdowns, 1);

    Boot<>();
    EXPECT_FALSE(lasting->GetManager());
    EXPECT_FALSE(Bus().IsListening<Bell>(lasting));
    EXPECT_THROW(keeper->ValidateManager(), InvalidOperationError);
}

class SceneManagerTest : public ManagerTest {
public:
    SceneManagerTest() {
        for (const std::string name : {"A", "B"}) {
            AddFile(name + ".scene.json", R"({"objects": [{"name": "On"}, {"name": "Off", "active": false}]})");
        }
        BootScene<>();
        scenes = GetManager<SceneManager>();
    }

    Shared<ISceneLoadHandle> Load(const std::string& name) {
        return scenes->LoadSceneAdditive(
            name, true, [this](Shared<IScene> scene) { arrived.push_back(scene); }, [this] { ++cancels; });
    }
    static bool IsLoaded(const std::string& name) { return bool(Engine::Slot<Engine::Scenes>().Find(name)); }

    Ref<SceneManager> scenes;
    std::vector<Shared<IScene>> arrived;
    int cancels = 0;
};

TEST_F(SceneManagerTest, LoadsOneSceneAtATimeAndReportsAMissingOneAsNone) {
    Load("A");
    Load("Nowhere");
    const auto cancelled = Load("B");
    EXPECT_TRUE(cancelled->Cancel());
    EXPECT_FALSE(cancelled->Cancel());
    RunFrames();
    EXPECT_EQ(arrived.size(), 1u);
    RunFrames(8);

    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0]->Name(), "A");
    EXPECT_FALSE(arrived[1]);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(IsLoaded("B"));
    EXPECT_FALSE(scenes->IsManagedSceneLoad("B"));
}

TEST_F(SceneManagerTest, SwitchesOnOnlyWhatItSwitchedOffAndUnloadsAtOnce) {
    Load("A");
    RunFrames(2);
    const Shared<IScene> scene = arrived.at(0);
    scene->SetActive(false);
    EXPECT_FALSE(Engine::FindObject("On"));
    scene->SetActive(true);
    EXPECT_TRUE(Engine::FindObject("On"));
    EXPECT_FALSE(Engine::FindObject("Off"));
    scene->Unload(true);
    EXPECT_FALSE(Engine::FindObject("On"));
}

TEST_F(SceneManagerTest, APersistedSceneOutlivesAHandOverButNotTheManager) {
    Load("A");
    scenes->CreateScene("Kept", true);
    RunFrames(2);
    Boot<SceneManager>();
    EXPECT_FALSE(IsLoaded("A"));
    EXPECT_TRUE(IsLoaded("Kept"));
    Boot<>();
    EXPECT_FALSE(IsLoaded("Kept"));
}

TEST_F(SceneManagerTest, ASwitchToAMissingSceneLeavesItIdle) {
    scenes->LoadScene("Nowhere");
    EXPECT_THROW(scenes->LoadScene("A"), InvalidOperationError);
    RunFrames(2);
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre("There is no scene named Nowhere"));
    EXPECT_FALSE(scenes->Busy());
}

}
}
