/*
 * Draws small scenes and overlay lists into an offscreen picture, then reads single pixels and the
 * renderer's counters to see whether the result is right. The fixture's camera maps the world to
 * 100 by 100 pixels, so a point lands at pixel 50 + 10 * x, 50 + 10 * y, with y counted upwards
 * from the bottom row. Overlay quads are given in screen pixels instead. Tests that render into a
 * texture switch the camera off and call Render themselves, so that the screen shows only what
 * they put there.
 */
#include "engine/content/content.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "support/engine/offscreen.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr Colour red(1, 0, 0);
constexpr Colour green(0, 1, 0);
constexpr Colour blue(0, 0, 1);

MATCHER_P(Shows, colour, "") {
    // Alpha is compared as well as colour. The tolerance of 0.03 is a little under 8 steps of 255,
    // which leaves room for rounding and blending but not for a wrong colour.
    const Colour off = arg.ToColour() - colour;
    *result_listener << fmt::format("it is {}, {}, {}, {}", arg.r, arg.g, arg.b, arg.a);
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f;
}

/// A camera that sees x and y from -5 to 5, at ten pixels to the unit.
class DrawingTest : public RuntimeTest {
public:
    DrawingTest() {
        AddFile("meshes/box.json", R"({"type": "Mesh", "parts": ["Box"]})");
        camera = Build(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "backgroundColour": "#000000"}})")
                     ->GetComponent<Camera>();
    }

    // Adds one quad that shows the whole texture upright, and makes the list a visible overlay.
    // Calls on the same list append, so later quads lie over earlier ones.
    static void Fill(DrawList& list, Rect area, Colour colour, DrawState state = {}) {
        list.space = DrawSpace::Overlay;
        list.SetShown(true);
        list.AddQuad(state, std::array<DrawVertex, 4>{{{{area.Min(), 0}, colour, {0, 0}},
                                                       {{area.x, area.YMax(), 0}, colour, {0, 1}},
                                                       {{area.Max(), 0}, colour, {1, 1}},
                                                       {{area.XMax(), area.y, 0}, colour, {1, 0}}}});
    }

    // The Unlit shader shows the colour as it stands, whatever lights there are. `pose` is spliced
    // into the description after a comma, so it holds further JSON members without braces round
    // them.
    Ref<GameObject> Flat(const std::string& colour, const std::string& pose) {
        return Build(R"({"MeshRenderer": {"mesh": "box", "material": {"shader": "Unlit", "colour": ")" + colour +
                     "\"}}, " + pose + "}");
    }

    Offscreen screen{100, 100};
    Ref<Camera> camera;
};

TEST_F(DrawingTest, ListsAreOrderedClippedAndBlended) {
    DrawList front;
    DrawList back;
    // The half-transparent list is created first, so only its sorting order can put it on top.
    front.sortingOrder = 1;
    Fill(front, {0, 0, 100, 100}, blue.WithAlpha(0.5f), {.clip = Rect{20, 20, 20, 60}});
    Fill(back, {0, 0, 100, 50}, green);
    Fill(back, {0, 0, 50, 50}, red);

    const Picture picture = screen.Draw();
    // The clip covers x from 20 up to 40 and y from 20 up to 80, with the far edges left out.
    // Pixel 19 is just outside, 20 is the first blended one and 40 is outside again.
    EXPECT_THAT(picture.At(19, 30), Shows(red));
    EXPECT_THAT(picture.At(20, 30), Shows(Colour(0.5f, 0, 0.5f)));
    EXPECT_THAT(picture.At(40, 30), Shows(red));
    EXPECT_THAT(picture.At(70, 30), Shows(green));
    EXPECT_THAT(picture.At(30, 80), Shows(Colour::Black()));
    // The two quads of the back list share one state and need a single draw between them.
    EXPECT_EQ(screen.Statistics().drawCalls, 2);

    screen.Draw();
    // Nothing changed since the last picture, so the vertices already uploaded must be used again.
    EXPECT_EQ(screen.Statistics().uploads, 0);
}

TEST_F(DrawingTest, GreyscaleAndGradientMaterials) {
    const auto gradient = CreateAsset<Material>(Shader::Gradient, red);
    gradient->SetColour("_SecondaryColor", blue);
    DrawList list;
    Fill(list, {0, 0, 10, 100}, green, {.material = CreateAsset<Material>(Shader::Greyscale)});
    Fill(list, {20, 0, 80, 100}, Colour::White(), {.material = gradient});

    const Picture picture = screen.Draw();
    // Pure green turns into 0.59 grey, the weight of green in brightness, where a plain average
    // would give 0.33.
    EXPECT_THAT(picture.At(5, 50), Shows(Colour(0.59f, 0.59f, 0.59f)));
    // Without an orientation set, the gradient runs from the first colour at the top to the second
    // at the bottom. Set to 1 it runs from left to right, so the top right corner changes from red
    // to blue.
    EXPECT_THAT(picture.At(60, 99), Shows(red));
    EXPECT_THAT(picture.At(60, 0), Shows(blue));
    gradient->SetFloat("_Orientation", 1);
    EXPECT_THAT(screen.Draw().At(99, 99), Shows(blue));
}

TEST_F(DrawingTest, AScreenWiderThanTheDriverCanDrawIsDrawnSmallerInTheSameShape) {
    Screen::SetSize(200'000, 2'000);
    // The camera draws only the right half and the list covers only the left. If the smaller
    // picture scaled viewport and overlay differently, their border would move off the middle.
    camera->viewport = {0.5f, 0, 0.5f, 1};
    camera->backgroundColour = blue;
    DrawList list;
    Fill(list, {0, 0, 100'000, 2'000}, red);

    const Picture picture = screen.Draw();
    EXPECT_LT(picture.width, 200'000);
    // The shape is 100 to 1. The height becomes a small whole number of pixels, so rounding can
    // shift the ratio slightly.
    EXPECT_NEAR(float(picture.width) / float(picture.height), 100, 2);
    EXPECT_THAT(picture.At(picture.width / 4, picture.height / 2), Shows(red));
    EXPECT_THAT(picture.At(picture.width * 3 / 4, picture.height / 2), Shows(blue));
}

TEST_F(DrawingTest, APictureSqueezedOneWayStaysSharpTheOther) {
    // The picture is drawn at full width but squeezed 25 times in height. A smaller copy of the
    // texture chosen for the height alone would smear the stripe, only 4 pixels wide, into its
    // surroundings.
    const auto texture = Texture::Decode(
        R"(<svg width="100" height="100"><rect x="48" width="4" height="100" fill="#00ff00"/></svg>)", "stripe");
    DrawList list;
    Fill(list, {0, 0, 100, 4}, Colour::White(), {texture});
    EXPECT_THAT(screen.Draw().At(49, 2), Shows(green));
}

TEST_F(DrawingTest, APictureFromAFileIsDecodedWhenDrawnAndLetGoOnceUploaded) {
    AddFile("stripe.svg", R"(<svg width="10" height="10"><rect x="4" width="2" height="10" fill="#00ff00"/></svg>)");
    const Shared<Sprite> stripe = Slot<Content>().Load<Sprite>("stripe");
    Texture& texture = *stripe->GetTexture();
    // The size is known from the file before any pixels have been decoded, so layout does not
    // force a decode.
    EXPECT_EQ(texture.Size(), Vector2(10, 10));
    EXPECT_FALSE(texture.HasPixelsInMemory()) << "nothing has asked for the pixels yet";

    DrawList list;
    Fill(list, {0, 0, 100, 100}, Colour::White(), {stripe->GetTexture()});
    EXPECT_THAT(screen.Draw().At(50, 50), Shows(green));
    EXPECT_FALSE(texture.HasPixelsInMemory()) << "the renderer holds its own copy";
    EXPECT_THAT(screen.Draw().At(50, 50), Shows(green));
    // Reading a colour on the processor needs the pixels again, after they were let go, so the
    // texture has to bring them back by itself.
    EXPECT_EQ(texture.SampleBilinear({0.5f, 0.5f}), green);
}

TEST_F(DrawingTest, NearerMeshesHideFartherOnesUnlessSeeThrough) {
    // Built first, yet it has to be drawn after the red box behind it to blend with it. The camera
    // stands at z = -10, so z = -2 is nearer than 0.
    Flat("#0000ff80", R"("position": [2, 0, -2])");
    // A negative scale turns the triangles' winding round. The box must still show its front and
    // not be culled as a back face.
    Flat("#00ff00", R"("position": [-2, 0, -2], "scale": [-1, 1, 1])");
    Flat("#ff0000", R"("scale": [8, 2, 1])");
    // It would cover the middle pixel in white if the culling mask let its layer through.
    Flat("#ffffff", R"("position": [0, 0, -2], "layer": "UI")");
    camera->cullingMask = LayerMask::Of(Layers::standard);

    const Picture picture = screen.Draw();
    EXPECT_THAT(picture.At(30, 50), Shows(green));
    EXPECT_THAT(picture.At(50, 50), Shows(red));
    EXPECT_THAT(picture.At(70, 50), Shows(Colour(0.5f, 0, 0.5f)));
}

TEST_F(DrawingTest, AnEdgeThroughAPixelCoversPartOfIt) {
    Flat("#00ff00", R"("scale": [2.1, 2, 1])");
    // The box ends at x = 1.05, which is pixel 60.5, so half of pixel 60 is covered. With one
    // sample per pixel it is either fully covered or not at all.
    EXPECT_THAT(screen.Draw().At(60, 50), Shows(Colour(0, 0.5f, 0)));
    camera->allowMSAA = false;
    const Colour32 edge = screen.Draw().At(60, 50);
    EXPECT_TRUE(edge.g == 0 || edge.g == 255) << int(edge.g);
}

TEST_F(DrawingTest, ARenderTextureOfEachKindShowsTheSamePicture) {
    Flat("#00ff00", R"("scale": [2.1, 2, 1])");
    camera->SetEnabled(false);
    camera->targetTexture = CreateAsset<RenderTexture>(100, 100);
    for (const bool hdr : {false, true}) {
        for (const bool msaa : {true, false}) {
            camera->allowHDR = hdr;
            camera->allowMSAA = msaa;
            camera->Render();
            const Picture picture = camera->targetTexture->ReadPixels();
            EXPECT_THAT(picture.At(50, 50), Shows(green)) << hdr << msaa;
            EXPECT_THAT(picture.At(5, 5), Shows(Colour::Black())) << hdr << msaa;
            const uint8_t edge = picture.At(60, 50).g;
            // A partly covered edge must appear exactly when multisampling is on, whichever pixel
            // format is used.
            EXPECT_EQ(edge == 0 || edge == 255, !msaa) << hdr << msaa << " " << int(edge);
        }
    }
}

TEST_F(DrawingTest, ThousandsOfPartsInManyColoursTakeOneDraw) {
    for (const std::string colour : {"#ff0000", "#00ff00"}) {
        Build(
            R"({"children": [{"MeshRenderer": "box )" + colour +
            R"(", "scale": 0.05, "repeat": [{"count": 50, "step": [0.1, 0, 0]}, {"count": 50, "step": [0, 0.1, 0]}]}]})");
    }
    // This box stands far outside the view. It must be left out, so the count is 2 * 50 * 50 =
    // 5000 and not 5001.
    Build(R"({"MeshRenderer": "box", "position": [50, 0, 0]})");
    screen.Draw();
    // Colour has to travel with each instance, because a draw for each material would make two.
    EXPECT_EQ(screen.Statistics().drawCalls, 1);
    EXPECT_EQ(screen.Statistics().instances, 5000);
}

TEST_F(DrawingTest, ThingsShadeTheGroundAwayFromTheSun) {
    // Looking straight down, right in the picture is +x in the world.
    camera->GetTransform().SetPosition({0, 20, 0});
    camera->GetTransform().SetEulerAngles({90, 0, 0});
    // The light falls at 45 degrees towards +x. The tower is 3 high, so its shadow reaches from x
    // = 0.5 to 3.5: pixel 70 (x = 2) lies in it, pixel 30 (x = -2) does not.
    Build(R"({"Light": {}, "rotation": [45, 90, 0]})");
    Build(R"({"MeshRenderer": "box #808080", "position": [0, -0.5, 0], "scale": [20, 1, 20]})");
    const Ref<GameObject> tower = Build(R"({"MeshRenderer": "box", "position": [0, 1.5, 0], "scale": [1, 3, 1]})");

    const Picture picture = screen.Draw();
    EXPECT_NEAR(picture.At(30, 50).g, 128, 8);
    EXPECT_LT(picture.At(70, 50).g, 100);
    tower->GetComponent<MeshRenderer>()->castsShadows = false;
    EXPECT_NEAR(screen.Draw().At(70, 50).g, 128, 8);
}

TEST_F(DrawingTest, AFloatingPointRenderTextureKeepsLightAboveWhite) {
    Build(R"({"Light": {"intensity": 4, "colour": "#ffffff"}})");
    Build(R"({"MeshRenderer": "box", "scale": [20, 20, 1]})");
    camera->SetEnabled(false);
    camera->targetTexture = CreateAsset<RenderTexture>(32, 32);
    const auto shownDimmed = [&](bool hdr) {
        camera->allowHDR = hdr;
        camera->Render();
        DrawList list;
        // Drawn at a quarter of its brightness, a texture cut off at white gives about 255 / 4 =
        // 64. One that kept the stronger light comes out clearly brighter.
        Fill(list, {0, 0, 100, 100}, Colour(0.25f, 0.25f, 0.25f), {camera->targetTexture});
        return static_cast<int>(screen.Draw().At(50, 50).r);
    };
    const int plain = shownDimmed(false);
    EXPECT_NEAR(plain, 64, 8);
    EXPECT_GT(shownDimmed(true), plain + 60);
}

TEST_F(DrawingTest, ARenderTextureKeepsItsPictureTheRightWayUp) {
    const Ref<GameObject> subject = Flat("#00ff00", R"("position": [0, 2.5, 0], "scale": [10, 5, 1])");
    const auto texture = CreateAsset<RenderTexture>(32, 32);
    camera->SetEnabled(false);
    camera->targetTexture = texture;
    camera->backgroundColour = Colour::Clear();
    camera->Render();
    // With the box gone, the texture can show it only from its own stored picture.
    DestroyNow(subject);
    // The box filled the upper half, rows 16 to 31 of 32, so row 4 is still clear. An upside-down
    // read would find green here.
    EXPECT_THAT(texture->ReadPixels().At(16, 4), Shows(Colour::Clear()));

    DrawList list;
    Fill(list, {0, 0, 100, 100}, red);
    // The clear half has to let the red quad through, so alpha must survive the trip through the
    // texture.
    Fill(list, {0, 0, 100, 100}, Colour::White(), {texture});
    const Picture picture = screen.Draw();
    EXPECT_THAT(picture.At(50, 80), Shows(green));
    EXPECT_THAT(picture.At(50, 20), Shows(red));
}

TEST_F(DrawingTest, TextHasItsOutlineRoundIt) {
    Build(R"({"WorldLabel": {"text": "I", "fontSize": 8, "colour": "#ff0000",
                             "effects": {"outline": 0.1, "outlineColour": "#0000ff"}}})");
    const Picture picture = screen.Draw();
    EXPECT_THAT(picture.At(50, 50), Shows(red));
    EXPECT_THAT(picture.At(59, 50), Shows(blue));
    EXPECT_THAT(picture.At(40, 50), Shows(blue));
    EXPECT_THAT(picture.At(66, 50), Shows(Colour::Black()));
    // Letter and outline come out of the same draw.
    EXPECT_EQ(screen.Statistics().drawCalls, 1);
}

TEST_F(DrawingTest, TheSampleSceneUploadsNothingWhileItStandsStill) {
    Mount("content");
    Mount("tests/engine/render/sample");
    LoadScene("Sample");
    // The scene gets a second to settle first, so that anything it does on starting is not counted
    // as a change.
    Run(1s);
    screen.Draw();
    EXPECT_GT(screen.Statistics().uploads, 0);
    RunFrames();
    screen.Draw();
    EXPECT_EQ(screen.Statistics().uploads, 0);
}

TEST_F(DrawingTest, ADebugLineLastsOneFrame) {
    DrawDebugLine({-4, 0, 0}, {4, 0, 0}, green);
    EXPECT_THAT(screen.Draw().At(50, 50), Shows(green));
    RunFrames();
    EXPECT_THAT(screen.Draw().At(50, 50), Shows(Colour::Black()));
}

TEST_F(DrawingTest, ADepthTestedDebugLineHidesBehindASurface) {
    Flat("#ff0000", R"("scale": [2, 2, 1])");
    // The three lines run at z = 2, behind the box. The first is not depth tested and shows
    // through it, the second is and stays hidden. The third passes above the box, which proves
    // that tested lines are drawn at all.
    DrawDebugLine({-4, 0.5f, 2}, {4, 0.5f, 2}, green);
    DrawDebugLine({-4, -0.5f, 2}, {4, -0.5f, 2}, blue, 0, true);
    DrawDebugLine({-4, 3, 2}, {4, 3, 2}, blue, 0, true);
    const Picture picture = screen.Draw();
    EXPECT_THAT(picture.At(50, 55), Shows(green));
    EXPECT_THAT(picture.At(50, 45), Shows(red));
    EXPECT_THAT(picture.At(50, 80), Shows(blue));
}

}
}
