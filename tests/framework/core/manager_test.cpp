#include "engine/scene/scene.h"
#include "framework/core/behaviour_setup_handler.h"
#include "framework/core/hierarchy/hierarchy_helper.h"
#include "framework/core/hierarchy/zelvoran_root.h"
#include "framework/core/managed/base_notification_object.h"
#include "framework/core/managed/managed_object.h"
#include "framework/core/scenes/managed_scene.h"
#include "framework/core/scenes/scene_initialiser.h"
#include "framework/core/scenes/scene_manager.h"
#include "support/framework/framework_test.h"

namespace Zelvoran {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Bell : BaseNotification {};

struct Keeper : Manager {
    static void Describe(Reflect<Keeper>& type) { type.Field("capacity", &Keeper::capacity); }

    using Manager::CreateManagedObject;
    using Manager::ForEachManaged;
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
struct Watcher : VantorWrapper::BaseNotificationObject {
    void Watch() {
        Listen<Bell>(this, [this](const Bell&) { ++bells; });
    }
    int bells = 0;
};
struct Minder : VantorWrapper::BaseNotificationObjectOf<Keeper> {
    using BaseNotificationObjectOf::Proxy;
    using BaseNotificationObjectOf::Setup;
};

class ManagerTest : public Testing::FrameworkTest {};

TEST_F(ManagerTest, ComesFromItsOneTemplateAndIsFoundOnlyAsItWasAcquired) {
    AddFile("Managers/Head.template.json", R"({"HeadKeeper": {"capacity": 7}})");
    Boot<Keeper>();
    EXPECT_EQ(GetManager<Keeper>()->capacity, 7);
    EXPECT_FALSE(GetManager<HeadKeeper>());
    EXPECT_EQ(initialiser->TryGetManager<Keeper>(), std::optional(GetManager<Keeper>()));
    EXPECT_EQ(initialiser->TryGetManager<HeadKeeper>(), std::nullopt);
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

TEST_F(ManagerTest, AWalkOfItsObjectsFailsWhenTheyChangeUnderIt) {
    Boot<Keeper>();
    const Ref<Keeper> keeper = GetManager<Keeper>();
    const std::vector<std::pair<std::string, Action<Keeper&, const Shared<Pet>&>>> changes{
        {"release", [](Keeper& owner, const Shared<Pet>& pet) { owner.ReleaseManagedObject(pet); }},
        {"create", [](Keeper& owner, const Shared<Pet>&) { owner.CreateManagedObject<Pet>(); }},
        {"persist", [](Keeper& owner, const Shared<Pet>& pet) { owner.PersistManagedObject(pet); }},
    };
    for (const auto& [name, change] : changes) {
        const auto pet = keeper->CreateManagedObject<Pet>();
        int visits = 0;
        keeper->ForEachManaged([&](const Shared<IManaged>&) { ++visits; });
        const int count = keeper->ManagedCount();
        EXPECT_EQ(visits, count) << name;
        EXPECT_THAT(
            [&] { keeper->ForEachManaged([&](const Shared<IManaged>&) { change(*keeper, pet); }); },
            ThrowsMessage<InvalidOperationError>("The managed objects of Keeper were changed while they were walked"))
            << name;
    }
}

TEST_F(ManagerTest, CountsWholeEpochSecondsTowardZero) {
    Boot<Keeper>();
    const Ref<Keeper> keeper = GetManager<Keeper>();
    for (const auto& [wall, seconds] :
         std::vector<std::pair<double, int>>{{1.9, 1}, {-1.9, -1}, {4102444800.5, std::numeric_limits<int>::max()}}) {
        platform.clock.wall = wall;
        EXPECT_EQ(keeper->RealEpochSeconds(), wall);
        EXPECT_EQ(keeper->EpochSeconds(), seconds) << wall;
    }
}

TEST_F(ManagerTest, RefusesAnObjectThatIsNotItsOwnOrIsBoundAlready) {
    Boot<Keeper>();
    const Ref<Keeper> keeper = GetManager<Keeper>();
    const auto pet = keeper->CreateManagedObject<Pet>();
    EXPECT_THAT([&] { keeper->CreateManagedObject<Pet>()->OnInitialise(*keeper); },
                ThrowsMessage<InvalidOperationError>("Object has already been registered with a manager"));
    EXPECT_THAT([&] { keeper->PersistManagedObject(MakeShared<Pet>()); },
                ThrowsMessage<InvalidOperationError>(
                    "Managed object cannot be found. Ensure that it is created with CreateManaged*Object()?"));
    const auto stray = MakeShared<Pet>();
    EXPECT_THAT([&] { keeper->ReleaseManagedObject(stray); },
                ThrowsMessage<InvalidOperationError>(
                    "Object is not owned by this manager. Ensure Keeper.Create/RegisterManagedObject was called"));
    EXPECT_EQ(stray->shutdowns, 1);
    EXPECT_EQ(pet->GetManager(), keeper);
}

TEST_F(ManagerTest, ANotificationObjectListensForItselfUntilResetOrDisposed) {
    Boot<Keeper>();
    const auto watcher = VantorWrapper::BaseNotificationObject::Create<Watcher>(*initialiser);
    for (int round = 0; round < 2; ++round) {
        watcher->Watch();
        Bus().Trigger(Bell());
        watcher->Reset();
        Bus().Trigger(Bell());
    }
    watcher->Watch();
    watcher->Dispose();
    Bus().Trigger(Bell());
    EXPECT_EQ(watcher->bells, 2);

    const Ref<Keeper> keeper = GetManager<Keeper>();
    const auto minder = Minder::Create<Minder>(*initialiser, *keeper);
    EXPECT_EQ(minder->Proxy(), keeper);
    minder->Dispose();
    EXPECT_FALSE(minder->Proxy());
    EXPECT_THAT([&] { Minder::Create<Minder>(*initialiser); },
                ThrowsMessage<InvalidOperationError>("Call Create(initialiser, proxy) instead."));
    EXPECT_THAT([&] { minder->Setup(*initialiser); },
                ThrowsMessage<InvalidOperationError>("Incorrect version of Setup() called."));
}

TEST_F(ManagerTest, TheRootIsMadeOnceAndOutlivesEveryScene) {
    using Hierarchy::ZelvoranRoot;
    const Ref<Cage> child = HierarchyHelper::GetChildOfZelvoranRoot<Cage>();
    EXPECT_EQ(HierarchyHelper::GetChildOfZelvoranRoot<Cage>(), child);
    EXPECT_EQ(child->GetGameObject().Name(), "Cage");
    const Ref<GameObject> objects = HierarchyHelper::CreateGameObject("a")->Parent();
    EXPECT_EQ(objects->Name(), "Game Objects");
    EXPECT_EQ(HierarchyHelper::CreateGameObject("b")->Parent(), objects);
    Boot<>();
    EXPECT_EQ(HierarchyHelper::GetChildOfZelvoranRoot<Cage>(), child);
    EXPECT_EQ(ZelvoranRoot::Instance()->GetGameObject().Name(), "Zelvoran");
    // The refused root, going, leaves the live one in place, so that nothing makes a second one under which the
    // framework's components would be looked for in vain.
    const Ref<ZelvoranRoot> refused = Spawn<ZelvoranRoot>();
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre("You can only ever instantiate one ZelvoranRoot."));
    Engine::DestroyNow(refused->GetGameObject());
    EXPECT_EQ(HierarchyHelper::GetChildOfZelvoranRoot<Cage>(), child);
    EXPECT_EQ(&HierarchyHelper::GetZelvoranRoot(), ZelvoranRoot::Instance().Get());
}

TEST_F(ManagerTest, ASetupHandlerIsSetUpExactlyOnceBetweenShutdowns) {
    Boot<>();
    VantorWrapper::BehaviourSetupHandler handler;
    EXPECT_THAT([&] { handler.Validate("Panel"); },
                ThrowsMessage<InvalidOperationError>("Setup() hasn't been called for  with name Panel."));
    VantorWrapper::BehaviourSetupHandler::Validation().enableValidation = false;
    handler.Validate("Panel");
    VantorWrapper::BehaviourSetupHandler::Validation().enableValidation = true;
    handler.RegisterSetup(*initialiser, TypeOf<Keeper>());
    handler.Validate("Panel");
    EXPECT_THAT([&] { handler.RegisterSetup(*initialiser, TypeOf<HeadKeeper>()); },
                ThrowsMessage<InvalidOperationError>("Cannot call Setup() more than once for Zelvoran.HeadKeeper."));
    handler.UnregisterSetup();
    EXPECT_THAT([&] { handler.UnregisterSetup(); },
                ThrowsMessage<InvalidOperationError>("Cannot call Shutdown() while not initialised"));
}

/// Unloads the scene it was given when it hands over, after the scene manager has queued that scene.
struct Stagehand : Manager {
    void OnDeactivate() override {
        if (const Shared<IScene> done = std::exchange(set, nullptr)) done->Unload(true);
        Manager::OnDeactivate();
    }

    Shared<IScene> set;
};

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

TEST_F(SceneManagerTest, TwoLoadsOfOneSceneHoldACopyEach) {
    // As when a panel that is open already is asked for again, and its second copy is unloaded.
    Load("A");
    Load("A");
    RunFrames(4);
    ASSERT_EQ(arrived.size(), 2u);
    arrived[1]->Unload(true);
    EXPECT_EQ(arrived[0]->RootGameObjectList().size(), 2u);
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

TEST_F(SceneManagerTest, AManagerMayUnloadASceneThatTheHandOverHasQueued) {
    Boot<SceneManager, Stagehand>();
    Load("A");
    RunFrames(2);
    GetManager<Stagehand>()->set = arrived.at(0);
    Boot<SceneManager, Stagehand>();
    EXPECT_TRUE(initialiser->Activated());
    EXPECT_FALSE(IsLoaded("A"));
}

TEST_F(SceneManagerTest, ASwitchToAMissingSceneLeavesItIdle) {
    // A switch cannot be stopped, so its handle does not claim to have been cancelled.
    EXPECT_FALSE(scenes->LoadScene("Nowhere")->Cancel());
    EXPECT_THAT([&] { scenes->LoadScene("A"); },
                ThrowsMessage<InvalidOperationError>("Cannot load a scene when SceneManager is in state LoadingScene"));
    RunFrames(2);
    EXPECT_THAT(TakeCaughtErrors(), ElementsAre("There is no scene named Nowhere"));
    EXPECT_FALSE(scenes->Busy());
}

TEST_F(SceneManagerTest, AnEmptyNameFailsOnlyWhenLoadedSynchronously) {
    int quietCalls = 0;
    const auto quiet = scenes->LoadSceneAdditive("", false, [&](Shared<IScene>) { ++quietCalls; });
    const auto failed = Load("");
    RunFrames();
    EXPECT_THAT(arrived, ElementsAre(nullptr));
    EXPECT_EQ(failed.Cast<SceneManager::Scene>()->ToString(), "[Scene: name=, state=Failed]");
    RunFrames(2);
    EXPECT_EQ(quietCalls, 0);
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(scenes->IsManagedSceneLoad(""));
}

TEST_F(SceneManagerTest, RefusesToUnloadPersistOrSwitchOffTheInitialisersScene) {
    const Shared<IScene> own = initialiser.Cast<SceneInitialiser>()->GetScene();
    Engine::Scenes& engineScenes = Engine::Slot<Engine::Scenes>();
    engineScenes.SetActive(*engineScenes.Create("Elsewhere"));
    const Ref<GameObject> made = own->CreateGameObject();
    EXPECT_EQ(made->Name(), "Game Object");
    EXPECT_FALSE(made->Parent());
    EXPECT_THAT(own->RootGameObjectList(), testing::Contains(made));
    EXPECT_TRUE(engineScenes.Find("Elsewhere")->Roots().size() == 1 &&
                engineScenes.Find("Elsewhere")->Roots().front()->Name() == "Game Objects");
    EXPECT_THAT([&] { own->Unload(true); },
                ThrowsMessage<InvalidOperationError>("Cannot manually unload an initialiser scene"));
    EXPECT_THAT([&] { own->Persist(); },
                ThrowsMessage<NotImplementedError>("Persist not implemented on initialiser scene"));
    EXPECT_THAT([&] { own->SetActive(false); },
                ThrowsMessage<NotImplementedError>("Enable not implemented on initialiser scene"));
    EXPECT_THROW(scenes->SetActiveScene(own), InvalidCastError);
    EXPECT_THAT(
        [&] { scenes->SetLoadAssetsAction([](Action<>) {}); },
        ThrowsMessage<InvalidOperationError>("LoadAssetsAction can only be assigned from Initialiser.OnInitialise"));
    EXPECT_FALSE(scenes->Busy());
}

}
}
