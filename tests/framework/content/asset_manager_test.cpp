/*
 * Checks the asset manager's handles: loads, clones, scenes and groups, and how they complete,
 * fail, cancel and finalise. A handle first reports its own result, and its final note follows
 * once its children are finalised too. "bench" comes from a file, "bundled" from a source that
 * answers on demand, and "nothing" from neither. The recorder lists the outcomes in order, so most
 * checks compare whole sequences.
 */
#include "framework/content/assets/asset_manager.h"

#include "framework/content/outcomes.h"
#include "framework/core/scenes/scene_manager.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using testing::ElementsAre;
using testing::IsEmpty;

/// Has one asset, and answers when the test tells it to.
class OneAssetSource : public Manager, public IAssetBundleSource {
public:
    struct Handle : IHandle {
        // Returns true on every call, since the value of the assignment is returned.
        bool Cancel() override { return isCancelled = true; }
        bool isCancelled = false;
    };

    bool Ready() const override { return true; }
    bool ContainsAsset(const std::string& assetName) const override { return assetName == "bundled"; }
    Shared<IHandle> LoadAsset(const std::string&, const std::type_info&,
                              DefaultAsynchronousOperationOf<Shared<Engine::Object>> operation) override {
        // Keeps the latest request only; a test with two loads has to save the first handle before
        // the second replaces it.
        pending = operation;
        return handle = MakeShared<Handle>();
    }

    DefaultAsynchronousOperationOf<Shared<Engine::Object>> pending;
    Shared<Handle> handle;
};

class AssetManagerTest : public FrameworkTest {
public:
    AssetManagerTest() {
        AddFile("bench.template.json", "{}");
        Launch();
    }

    // Called again in a test, it replaces the running managers, which cancels what they had open,
    // so the reference is fetched anew.
    void Launch() {
        Boot<SceneManager, AssetManager, OneAssetSource>();
        assets = GetManager<AssetManager>();
    }
    Shared<IAssetHandle> Load(const std::string& name, const Shared<IAssetHandle>& parent = {}, bool persist = false) {
        // Every load writes to the same object, so it holds the one that completed last.
        return assets->LoadAsset<GameObject>(name, outcomes.Of(name, object), parent, outcomes.Note(name + " final"),
                                             persist);
    }
    Shared<IAssetHandle> Group(const Shared<IAssetHandle>& parent = {}) {
        return assets->CreateAssetLoadGroup(outcomes.Of("group"), parent, outcomes.Note("group final"));
    }
    // Also returns what was recorded before these frames and not yet taken.
    std::vector<std::string> After(int frames) {
        RunFrames(frames);
        return outcomes.Take();
    }

    Outcomes outcomes;
    Ref<AssetManager> assets;
    Shared<GameObject> object;
};

TEST_F(AssetManagerTest, AGroupFinalisesAfterAllItsChildren) {
    const Shared<IAssetHandle> group = Group();
    Load("bench", group);
    Load("nothing", group);
    EXPECT_THAT(outcomes.Take(), IsEmpty());
    // The group's own completion does not wait for its children, but its final note does, even
    // when one of them fails.
    EXPECT_THAT(After(1), ElementsAre("group complete", "bench complete", "bench final", "nothing failed",
                                      "nothing final", "group final"));
    EXPECT_EQ(outcomes.lastError.Cast<LogError>()->message, "Failed to load asset: 'nothing'.");
    EXPECT_TRUE(group->Finalised());
}

TEST_F(AssetManagerTest, ARefusedRequestLeavesNoTrace) {
    const Shared<IAssetHandle> group = Group();
    // Without children the group is finalised after one frame, and from then on it takes no more.
    After(1);
    EXPECT_THROW(Load("bench", group), InvalidOperationError);
    EXPECT_THROW(Group(group), InvalidOperationError);
    EXPECT_THROW(Load(""), InvalidOperationError);
    // A request left over from the refusals would be cancelled by this restart and show up in the
    // list below.
    Launch();
    EXPECT_THAT(After(2), IsEmpty());
}

TEST_F(AssetManagerTest, CancellingTellsOnceAndSparesTheChildren) {
    const Shared<IAssetHandle> parent = Load("nothing");
    Load("bench", parent);
    EXPECT_TRUE(parent->Cancel());
    EXPECT_FALSE(parent->Cancel());
    // The cancelled parent still has to wait for its child, so its final note comes last.
    EXPECT_THAT(After(2), ElementsAre("nothing cancelled", "bench complete", "bench final", "nothing final"));
}

TEST_F(AssetManagerTest, ACompletionMayCancelItsOwnHandle) {
    Shared<IAssetHandle> handle;
    // The completion runs in a later frame, when the handle has been assigned. By then it counts
    // as completed, so Cancel returns false.
    handle = assets->CreateAssetLoadGroup([&] { EXPECT_FALSE(handle->Cancel()); }, {}, outcomes.Note("final"));
    EXPECT_THAT(After(1), ElementsAre("final"));
}

TEST_F(AssetManagerTest, AThrowingCompletionHoldsItsParentUntilCancelled) {
    const Shared<IAssetHandle> group = Group();
    const auto broken = assets->LoadAsset<GameObject>(
        "bench", [](Shared<GameObject>) { throw Error("broken"); }, group);
    // The load that threw is not finalised, so "group final" is held back however many frames
    // pass. Cancelling it releases the group at once, without another frame.
    EXPECT_THAT(After(3), ElementsAre("group complete"));
    EXPECT_THAT(TakeCaughtErrors(), testing::Contains("broken"));
    EXPECT_TRUE(broken->Cancel());
    EXPECT_THAT(outcomes.Take(), ElementsAre("group final"));
}

TEST_F(AssetManagerTest, ClonesAreFreshAndScenesArriveOrFail) {
    AddFile("Yard.scene.json", R"({"objects": [{"name": "Fence"}]})");
    Shared<GameObject> first, second;
    Shared<IScene> scene, missing;
    Load("bench");
    assets->CloneAsset<GameObject>("bench", outcomes.Of("first", first));
    assets->CloneAsset<GameObject>("bench", outcomes.Of("second", second));
    assets->LoadAssetScene("Yard", outcomes.Of("yard", scene));
    assets->LoadAssetScene("Moon", outcomes.Of("moon", missing));
    RunFrames(6);
    // Each clone is an object of its own, distinct from the other and from the loaded asset.
    EXPECT_TRUE(first && second && first != second && first != object);
    EXPECT_EQ(scene->RootGameObjectList().at(0)->Name(), "Fence");
    EXPECT_EQ(outcomes.lastError.Cast<LogError>()->message, "Failed to load scene: 'Moon'.");
}

TEST_F(AssetManagerTest, ASceneSwitchCancelsAllButPersistentLoadsFromASource) {
    const Ref<OneAssetSource> source = GetManager<OneAssetSource>();
    Load("bundled", Group());
    // Saved now because the persistent load below overwrites the source's handle. The source's
    // pending operation then belongs to that second load.
    const auto dropped = source->handle;
    Load("bundled", {}, true);
    After(1);
    Launch();
    EXPECT_THAT(outcomes.Take(), ElementsAre("bundled cancelled", "bundled final", "group final"));
    // The cancellation is passed on to the source and not only told to the caller.
    EXPECT_TRUE(dropped->isCancelled);

    // Answers the persistent load after the switch; its caller is still connected and is told
    // inside this call.
    source->pending.OnComplete(GameObject::Create("Delivered"));
    EXPECT_THAT(outcomes.Take(), ElementsAre("bundled complete", "bundled final"));
    EXPECT_EQ(object->Name(), "Delivered");
}

}
}
