/*
 * Draws templates into textures and checks the resulting pixels, the camera settings and the
 * lifetime of the objects behind them. Each test asks the manager for two pictures, one for world
 * objects (`false`) and one for UI (`true`), and sets them up from templates written as JSON.
 * Using both at once shows that neither leaks into the other. The camera behind them must last
 * until the last picture is released.
 */
#include <functional>

#include "engine/render/texture.h"
#include "framework/ui/binding/ui_render_texture.h"
#include "support/engine/offscreen.h"
#include "support/framework/framework_test.h"

namespace Zelvoran::Ui {
namespace {

class RenderTextureTest : public Testing::FrameworkTest {
public:
    RenderTextureTest() {
        // The templates below name this mesh as "box".
        AddFile("meshes/box.json", R"({"type": "Mesh", "parts": ["Box"]})");
        BootScene<UiRenderTextureManager>();
        manager = GetManager<UiRenderTextureManager>();
    }

    Testing::Offscreen screen;
    Ref<UiRenderTextureManager> manager;
};

TEST_F(RenderTextureTest, EachPictureShowsOnlyItsOwnLatestTemplate) {
    const Ref<UiRenderTexture> world = manager->CreateRenderTexture(false);
    const Ref<UiRenderTexture> flat = manager->CreateRenderTexture(true);
    // The large blue box is set up first so that a leftover would show: after the second set-up
    // the centre must be red and pixel (2, 16) empty.
    world->Setup(32, 32, Build(R"({"MeshRenderer": "box #0000ff", "scale": 3})"), {0, 0, 3}, {}, 0.1f, 20, 60);
    world->SetupOrthographic(32, 32, Build(R"({"children": [{"MeshRenderer": "box #ff0000"}]})"), {0, 0, 5}, {}, 0.1f,
                             20, 1);
    // The anchor spans the left half, columns 0 to 15 of 32, so column 4 is green and column 20
    // stays transparent.
    flat->SetupUi(32, 32, Build(R"({"rect": {"anchor": [0, 0, 0.5, 1]}, "Image": "#00ff00"})"));

    // The returned pictures are read only after the frames have run, so they must outlive the
    // release of their render textures.
    const auto left = flat->RenderAndRelease();
    const auto box = world->RenderAndRelease();
    RunFrames(3);
    EXPECT_EQ(left->ReadPixels().At(4, 16).g, 255);
    EXPECT_EQ(left->ReadPixels().At(20, 16).a, 0);
    EXPECT_GT(box->ReadPixels().At(16, 16).r, 40);
    EXPECT_EQ(box->ReadPixels().At(2, 16).a, 0);
}

// Each set-up changes only the camera settings it names: the projection is the orthographic one's, the field of view
// the perspective one's and the UI one's, whatever came first.
TEST_F(RenderTextureTest, ASetUpKeepsTheCameraSettingsThatItDoesNotName) {
    const Ref<UiRenderTexture> world = manager->CreateRenderTexture(false);
    const Ref<UiRenderTexture> flat = manager->CreateRenderTexture(true);
    const auto perspective = [&] { world->Setup(8, 8, Build("{}"), {0, 0, 3}, {}, 0.1f, 20, 60); };
    const auto orthographic = [&] { world->SetupOrthographic(8, 8, Build("{}"), {0, 0, 5}, {}, 0.5f, 30, 4); };
    struct Case {
        std::vector<std::function<void()>> setUps;
        bool orthographic;
        float size, fov, near;
    };
    // The cases run in turn on one object and build on each other. The size is 0 in the first
    // because no orthographic set-up has run yet; in the last, size 4 and the projection stay
    // although the perspective set-up came later.
    const Case cases[] = {{{perspective}, false, 0, 60, 0.1f},
                          {{perspective, orthographic}, true, 4, 60, 0.5f},
                          {{orthographic, perspective}, true, 4, 60, 0.1f}};
    for (const Case& next : cases) {
        for (const auto& setUp : next.setUps) setUp();
        EXPECT_EQ(world->Orthographic(), next.orthographic) << next.setUps.size();
        EXPECT_EQ(world->OrthographicSize(), next.size);
        EXPECT_EQ(world->Fov(), next.fov);
        EXPECT_EQ(world->Near(), next.near);
    }
    // Before any set-up the rotation is all zeros, not the identity that SetupUi() gives below.
    EXPECT_EQ(flat->Rotation(), Quaternion(0, 0, 0, 0));
    const Shared<GameObject> ui = Build(R"({"rect": {}})");
    flat->SetupUi(256, 256, ui);
    EXPECT_EQ(flat->Prefab(), ui);
    EXPECT_EQ(
        std::tuple(flat->Near(), flat->Far(), flat->Fov(), flat->Offset(), flat->Rotation(), flat->Orthographic()),
        std::tuple(50.0f, 150.0f, 45.0f, Vector3(), Quaternion(1, 0, 0, 0), false));
    EXPECT_EQ(std::pair(flat->Texture()->Width(), flat->Texture()->DepthBits()), std::pair(256, 16));
}

TEST_F(RenderTextureTest, RefusesTheWrongSetUpAndKeepsItsSceneUntilTheLastRelease) {
    const Ref<UiRenderTexture> world = manager->CreateRenderTexture(false);
    const Ref<UiRenderTexture> flat = manager->CreateRenderTexture(true);
    const std::pair<std::function<void()>, const char*> misuses[] = {
        {[&] { world->SetupUi(8, 8, Build("{}")); }, "Cannot call SetupUi() on a non-UI render texture"},
        {[&] { flat->Setup(8, 8, Build("{}"), {}, {}, 1, 2, 60); }, "Cannot call Setup() on a UI render texture"},
        {[&] { flat->SetupOrthographic(8, 8, Build("{}"), {}, {}, 1, 2, 4); },
         "Cannot call SetupOrthographic() on a UI render texture"}};
    for (const auto& [misuse, text] : misuses) {
        EXPECT_THAT(misuse, testing::ThrowsMessage<InvalidOperationError>(testing::StrEq(text)));
    }
    EXPECT_FALSE(world->Texture() || flat->Texture()) << "a refused set-up changes nothing";

    // A Ref turns false once its object is destroyed, which makes the camera's end visible from
    // here.
    const Ref<GameObject> camera = world->GetGameObject().Parent();
    // One release removes this picture but not the camera, since the flat one is still held.
    manager->Release(*world);
    RunFrames(3);
    EXPECT_TRUE(camera && !world);
    manager->Release(*flat);
    RunFrames(3);
    EXPECT_FALSE(camera);
    // A new picture can still be made after everything was torn down.
    EXPECT_TRUE(manager->CreateRenderTexture(false));
}

}
}
