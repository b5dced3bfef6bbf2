/*
 * Loads batches of assets by name into a cache and checks what it hands back afterwards. A
 * gathering collects the names, LoadAssets takes out those already held and loads the rest over
 * the following frames, and the outcome recorder notes how the batch ended. The lookups and Reset
 * then work on what was kept.
 */
#include "framework/content/assets/asset_cache.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "framework/content/outcomes.h"
#include "framework/core/scenes/scene_manager.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using namespace Zelvoran::AssetManagement;
using testing::ElementsAre;
using testing::IsEmpty;

class AssetCacheTest : public FrameworkTest {
public:
    // The desk has a renderer and the chair has none, so a missing component can be told from a
    // missing asset.
    AssetCacheTest() {
        AddFile("desk.template.json", R"({"MeshRenderer": {}})");
        AddFile("chair.template.json", "{}");
        Boot<SceneManager, AssetManager>();
        cache = AssetCache::Create(*initialiser);
    }
    static AssetNameGathering Names(std::initializer_list<std::string> names) {
        AssetNameGathering gathering;
        for (const std::string& name : names) gathering.Add(name);
        return gathering;
    }

    Outcomes outcomes;
    Shared<AssetCache> cache;
    LoadedAssets loaded;
};

TEST_F(AssetCacheTest, ABatchReportsOnceWithWhatLoadedAndTheCacheKeepsIt) {
    AssetNameGathering names = Names({"desk", "missing", "chair", "", "desk"});
    // Five names go in and three are kept: desk, missing and chair, with desk held once.
    EXPECT_EQ(names.AssetNames().size(), 3u);
    cache->LoadAssets(names, outcomes.Of("batch", loaded));
    RunFrames(5);
    // One asset that fails does not stop the batch: the failure is told first, and completion
    // still follows with the other two.
    EXPECT_THAT(outcomes.Take(), ElementsAre("batch failed", "batch complete"));
    EXPECT_THAT(loaded.Keys(), ElementsAre("desk", "chair"));

    EXPECT_TRUE(cache->Contains("desk"));
    EXPECT_FALSE(cache->Contains("missing"));
    EXPECT_TRUE(cache->GetComponent<Engine::MeshRenderer>("desk"));
    const std::optional<Ref<Engine::MeshRenderer>> renderer = cache->TryGetComponent<Engine::MeshRenderer>("chair");
    // Two levels of absence: the optional is empty if the asset is not held, while a held asset
    // without the component gives a filled optional around a null reference.
    ASSERT_TRUE(renderer);
    EXPECT_FALSE(*renderer);
    EXPECT_FALSE(cache->TryGetComponent<Engine::MeshRenderer>("missing"));
    EXPECT_FALSE(cache->TryGetAsset<GameObject>(""));
    const std::optional<Shared<GameObject>> chair = cache->TryGetAsset<GameObject>("chair");
    ASSERT_TRUE(chair);
    EXPECT_EQ((*chair)->Name(), "chair");
    EXPECT_THROW(cache->GetAsset<GameObject>("missing"), KeyNotFoundError);
    EXPECT_THROW(cache->GetAsset<Engine::Mesh>("desk"), InvalidCastError);

    // What is held already is left out, so a batch of only that has nothing to load.
    AssetNameGathering again = Names({"desk", "chair"});
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the text and throws again, so that the outer macro can
                // check the type. The gathering is changed before the exception leaves, which is
                // why it is found empty afterwards.
                cache->LoadAssets(again, outcomes.Of("again", loaded));
            } catch (const InvalidOperationError& error) {
                EXPECT_STREQ(error.what(), "Must have assets in order to load them.");
                throw;
            }
        },
        InvalidOperationError);
    EXPECT_THAT(again.AssetNames(), IsEmpty());
    EXPECT_TRUE(cache->Contains("desk"));

    cache->Reset();
    EXPECT_FALSE(cache->Contains("desk"));
}

TEST_F(AssetCacheTest, AResetStopsTheBatchInFlight) {
    AssetNameGathering names = Names({"desk"});
    cache->LoadAssets(names, outcomes.Of("batch", loaded));
    cache->Reset();
    RunFrames(5);
    // No frame ran before the reset, so nothing had loaded. The batch still completes, and whoever
    // waits for it is released.
    EXPECT_THAT(outcomes.Take(), ElementsAre("batch cancelled", "batch complete"));
    EXPECT_FALSE(cache->Contains("desk"));
}

}
}
