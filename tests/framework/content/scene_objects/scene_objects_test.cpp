/*
 * Builds small scenes from JSON and checks two components that rearrange the objects below them.
 * VirtualPrefabChild swaps the children of its holder for an instance of a prefab, and
 * LightmapMerger hands its lightmap settings to the renderers below and then removes itself.
 * Frames have to be run between building and checking wherever the work is finished later than the
 * build.
 */
#include "engine/render/mesh_renderer.h"
#include "framework/content/lightmap_merger.h"
#include "framework/content/virtual_prefab_child.h"
#include "framework/core/hierarchy/markers.h"
#include "support/engine/runtime_test.h"

namespace Zelvoran {
namespace {

using VirtualChildren::VirtualPrefabChild;

class SceneObjectsTest : public Testing::RuntimeTest {};

// The template has a position and a scale of its own, so the test can tell which one is overridden
// and which one is combined with the parents.
TEST_F(SceneObjectsTest, AVirtualChildReplacesWhatIsBelowAndTakesTheScalesAbove) {
    AddFile("guard.template.json", R"({"name": "Guard", "position": [4, 5, 6], "scale": [1, 2, 3],
                                       "children": [{"name": "Badge"}]})");
    const Ref<GameObject> parent = Build(R"({"name": "Hall", "scale": 3})");
    const Ref<GameObject> holder = Build(R"({"name": "Post", "scale": 2, "position": [1, 0, 0],
                                            "children": [{"name": "Placed by hand"}],
                                            "VirtualPrefabChild": {"prefab": "@guard"}})",
                                         parent);
    RunFrames();
    const auto virtualChild = holder->GetComponent<VirtualPrefabChild>();
    ASSERT_TRUE(virtualChild->HasInstantiatedObject());
    const Ref<GameObject> guard = virtualChild->InstantiatedObject();
    EXPECT_EQ(holder->Name(), "Virtual_Guard");
    ASSERT_EQ(holder->Children().size(), 1u);
    EXPECT_EQ(holder->Children()[0], guard);
    EXPECT_EQ(guard->Name(), "Guard");
    EXPECT_TRUE(guard->GetComponent<SceneNestedObject>());
    EXPECT_EQ(guard->GetTransform().LocalPosition(), Vector3());
    // The scales above are multiplied in: 3 for Hall times 2 for Post gives 6, which turns (1, 2,
    // 3) into (6, 12, 18). The template's position is replaced by zero instead.
    EXPECT_EQ(guard->GetTransform().LocalScale(), Vector3(6, 12, 18));

    virtualChild->DestroyInstantiatedObject();
    EXPECT_FALSE(virtualChild->HasInstantiatedObject());
    EXPECT_TRUE(holder->Children().empty());

    // Even with nothing to instantiate, the call clears the children, here the empty object built
    // next, and gives the holder a name that says so.
    virtualChild->SetPrefab(nullptr);
    Build("{}", holder);
    virtualChild->InstantiateVirtualChild();
    RunFrames();
    EXPECT_FALSE(virtualChild->HasReferenceToInstantiate());
    EXPECT_EQ(holder->Name(), "Virtual_NoChildAssigned");
    EXPECT_TRUE(holder->Children().empty());
}

TEST_F(SceneObjectsTest, ALightmapMergerPlacesTheRenderersBelowAndThenLeaves) {
    // The two passes cover an index of -1, with which the scale and offset from the JSON are not
    // applied, and a real index, with which they are.
    for (const int index : {-1, 2}) {
        SCOPED_TRACE(index);
        const Ref<GameObject> room = Build(R"({"children": [{"name": "Desk", "MeshRenderer": {}},
                                                            {"name": "Chair", "active": false, "MeshRenderer": {}}],
                                                "LightmapMerger": {"lightMapIndex": )" +
                                           std::to_string(index) + R"(, "lightmapScaleOffset": [0.5, 0.5, 0.25, 0]}})");
        const auto desk = room->Children()[0]->GetComponent<Engine::MeshRenderer>();
        const auto chair = room->Children()[1]->GetComponent<Engine::MeshRenderer>();
        EXPECT_EQ(desk->lightmapIndex, index);
        EXPECT_EQ(desk->lightmapScaleOffset, index == -1 ? Vector4(1, 1, 0, 0) : Vector4(0.5f, 0.5f, 0.25f, 0));
        // The inactive chair is passed over, so it stays at -1 even when the desk receives 2.
        EXPECT_EQ(chair->lightmapIndex, -1);
        RunFrames(2);
        EXPECT_FALSE(room->GetComponent<Utilities::LightmapMerger>());
        // The settings must outlast the merger, which has removed itself by now.
        EXPECT_EQ(desk->lightmapIndex, index);
    }
}

}
}
