/*
 * Shows image widgets built from small JSON views and checks what reaches the canvas renderer:
 * vertices, UVs, material and alpha texture, along with layout sizes and touch hits. The sprites
 * share a 64 by 64 disc and differ mainly in their borders, so expected numbers follow from simple
 * geometry. After a change a test runs frames before it reads the mesh or layout, because the
 * rebuild happens there and not in the setter.
 */
#include "engine/animation/animation_clip.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/rebuild_queue.h"
#include "framework/ui/widgets/zelvoran_image.h"
#include "framework/widgets/widget_test.h"

namespace Zelvoran::Ui {
namespace {

class ImageTest : public WidgetTest {
public:
    ImageTest() {
        Mount("content");
        // The disc touches the middle of each edge and leaves the corners transparent, which is
        // what the touch tests rely on.
        AddFile("disc.svg", R"(<svg width="64" height="64"><circle cx="32" cy="32" r="32" fill="#f80"/>
                               <circle cx="32" cy="32" r="8" fill="#06c"/></svg>)");
        AddFile("pill.json", R"({"type": "Sprite", "texture": "disc", "border": [20, 0, 20, 0]})");
        AddFile("panel.json", R"({"type": "Sprite", "texture": "disc", "border": [20, 20, 20, 20]})");
        // Same texture as the pill and so the same size; only the borders differ, 5 against 20.
        AddFile("thin.json", R"({"type": "Sprite", "texture": "disc", "border": [5, 0, 5, 0]})");
        AddFile("split.json", R"({"type": "Sprite", "texture": "disc", "alphaSplitTexture": "disc"})");
        AddFile("square.svg", R"(<svg width="64" height="64"><rect width="64" height="64" fill="#06c"/></svg>)");
    }
    // This is the renderer's live mesh, not a copy, so after a change it is current only once the
    // image has been rebuilt.
    Engine::MeshBuilder& MeshOf(const std::string& name) { return The<Engine::Graphic>(name).GetCanvasRenderer().mesh; }
};

TEST_F(ImageTest, OverridesLeaveTheAuthoredValues) {
    Show(
        R"({"name": "A", "ZelvoranImage": {"sprite": "panel", "alpha": 0.5, "spritePixelScale": 2, "fillCentre": false}})");
    ZelvoranImage& image = The<ZelvoranImage>("A");
    // A sprite pixel scale of 2 is kept as its inverse, 1 / 2.
    EXPECT_EQ(image.PixelsPerUnitMultiplier(), 0.5f);
    image.SetOverrideColour(Colour{1, 0, 0, 1});
    image.SetOverrideEmptySprite(true);
    RunFrames();
    // The override passes an alpha of 1, yet the authored 0.5 stays in force.
    EXPECT_EQ(image.GetColour(), (Colour{1, 0, 0, 0.5f}));
    // Without a sprite the image is one plain quad. With it, nine slices less the unfilled centre
    // make 8 quads, or 32 vertices.
    EXPECT_EQ(MeshOf("A").VertexCount(), 4);
    image.SetOverrideColour({});
    image.SetOverrideEmptySprite(false);
    RunFrames();
    EXPECT_EQ(image.GetColour(), (Colour{1, 1, 1, 0.5f}));
    EXPECT_EQ(MeshOf("A").VertexCount(), 32);
}

// The multiplier is at least a hundredth, and setting it redraws the image even when it does not change.
TEST_F(ImageTest, SettingTheMultiplierRedrawsAndKeepsItAboveAHundredth) {
    Show(R"({"name": "A", "ZelvoranImage": {"sprite": "panel", "imageType": "Sliced"}})");
    ZelvoranImage& image = The<ZelvoranImage>("A");
    RunFrames();
    const Engine::RebuildQueue& queue = Engine::Slot<Engine::RebuildQueue>();
    // Counted after the first frames, so that the rebuild for showing the image is not included.
    const int before = queue.GraphicRebuilds();
    image.SetPixelsPerUnitMultiplier(1);
    RunFrames();
    EXPECT_EQ(queue.GraphicRebuilds(), before + 1);
    image.SetPixelsPerUnitMultiplier(0);
    EXPECT_EQ(image.PixelsPerUnitMultiplier(), 0.01f);
}

TEST_F(ImageTest, AutomaticBordersScaleAndTouchesFollowWhatIsDrawn) {
    Show(R"({"name": "A", "rect": {"anchor": "bottom-left", "size": [300, 32]},
             "ZelvoranImage": {"sprite": "pill", "autoPixelsPerUnit": true, "alphaHitTestMinimumThreshold": 0.5}},
            {"name": "B", "rect": {"anchor": "bottom-left", "size": [300, 32], "at": [0, 100]},
             "ZelvoranImage": {"sprite": "pill", "imageType": "Sliced", "pixelsPerUnitMultiplier": 2,
                               "alphaHitTestMinimumThreshold": 0.5}})");
    // The sprite is 64 pixels high and the rectangle 32, so 2 pixels go to a unit and the two
    // 20-pixel borders take 10 units each.
    EXPECT_EQ(The<ZelvoranImage>("A").PreferredWidth(), 20);
    EXPECT_TRUE(Testing::UiObjectAt({150, 16}));
    // The last 10 units show sprite pixels 44 to 64, so 298 shows 60. At half height that is 28
    // from the disc's centre, within its radius of 32; at height 30 it is 28 off both ways, about
    // 39.6, and misses.
    EXPECT_TRUE(Testing::UiObjectAt({298, 16}));
    EXPECT_FALSE(Testing::UiObjectAt({298, 30}));
    // Its right border shows sprite pixels 44 to 64 over the last 10 units: 295 shows 54, inside the disc.
    EXPECT_TRUE(Testing::UiObjectAt({295, 26}));
    // With the multiplier the left border is 10 units wide, so 12 is just into the middle: sprite pixel 20.
    EXPECT_EQ(Testing::UiObjectAt({12, 129.5f}), &Object("B"));
    // Sprite pixel (4, 4) lies in the transparent corner, about 39.6 from the centre.
    EXPECT_FALSE(Testing::UiObjectAt({2, 2}));
}

TEST_F(ImageTest, ASheetRunsDownItsRowsAndASkewKeepsOneSide) {
    Show(R"({"name": "Sheet", "ZelvoranImageSheet": {"sprite": "disc", "gridWidth": 4, "gridHeight": 2}},
            {"name": "Skew", "rect": {"size": [100, 50]}, "SkewImage": {"uniformSide": "SideOne", "skewAngle": 45}})");
    Run(1.3s);
    // The rectangle runs from (0.25, 0) to (0.5, 0.5): second column, lower row, which is cell 5
    // counting from 0 at the top left.
    EXPECT_EQ(The<ZelvoranImage>("Sheet").GetUv(), Vector4(0.25f, 0, 0.5f, 0.5f));
    // Unskewed, vertex 0 would be at -50; it moves right by 100, while vertex 1 on the other side
    // stays on the left edge.
    EXPECT_TRUE(IsNear(MeshOf("Skew").Vertex(0).position, {50, -25, 0}));
    EXPECT_TRUE(IsNear(MeshOf("Skew").Vertex(1).position, {-50, 25, 0}));
}

// The last rounding step before the end of the loop is still the last cell, not one past it with no height.
TEST_F(ImageTest, ASheetAtTheVeryEndOfItsLoopShowsItsLastCell) {
    // The sheet runs on scaled time, so a scale of 0 holds the timer at its authored value while
    // frames pass. Nine cells at 25 a second loop in 0.36 s; the timer is just below that, but in
    // single precision its product with 25 rounds to 9, one past the last index, 8.
    SetTimeScale(0);
    Show(R"({"name": "Sheet", "ZelvoranImageSheet": {"sprite": "disc", "gridWidth": 3, "gridHeight": 3, "frameRate": 25,
                                                     "unscaledTime": false, "timer": 0.359999985}})");
    const Vector4 uv = The<ZelvoranImage>("Sheet").GetUv();
    EXPECT_NEAR(uv.x, 2 / 3.0f, 1e-6f);
    EXPECT_NEAR(uv.y, 0, 1e-6f);
    EXPECT_NEAR(uv.w, 1 / 3.0f, 1e-6f);
}

// Values that would put infinities into the mesh or the layout are kept out.
TEST_F(ImageTest, UnsafeValuesStayOutOfTheMeshAndTheLayout) {
    Show(R"({"name": "Flat", "ZelvoranImage": {"sprite": "panel", "imageType": "Sliced", "pixelsPerUnitMultiplier": 0}},
            {"name": "Unscaled", "ZelvoranImage": {"sprite": "panel", "imageType": "Sliced", "spritePixelScale": 0}},
            {"name": "Empty", "rect": {"size": 0}, "ZelvoranImage": {"sprite": "pill", "autoPixelsPerUnit": true}})");
    EXPECT_EQ(The<ZelvoranImage>("Flat").PixelsPerUnitMultiplier(), 0.01f);
    // The inverse of a scale of 0 would be infinite, so the multiplier stays at 1.
    EXPECT_EQ(The<ZelvoranImage>("Unscaled").PixelsPerUnitMultiplier(), 1);
    for (const char* name : {"Flat", "Unscaled"}) {
        Engine::MeshBuilder& mesh = MeshOf(name);
        for (int vertex = 0; vertex < mesh.VertexCount(); ++vertex) {
            const Vector3 at = mesh.Vertex(vertex).position;
            EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << name;
        }
    }
    ZelvoranImage& empty = The<ZelvoranImage>("Empty");
    // Dividing the sprite's height by a rectangle of no height would give infinity here.
    EXPECT_EQ(empty.PixelsPerUnit(), 1);
    // Comparisons with NaN are false, so an ordinary clamp to a range would let it through.
    empty.SetFillAmount(std::nanf(""));
    EXPECT_EQ(empty.FillAmount(), 0);
}

// A sprite of the same size lays out again when its borders differ, and a sprite without an alpha split drops the old.
TEST_F(ImageTest, ANewSpriteOfTheSameSizeBringsItsOwnBordersAndAlpha) {
    Show(R"({"name": "A", "ContentSizeFitter": {"horizontal": "PreferredSize"},
             "ZelvoranImage": {"sprite": "pill", "imageType": "Sliced"}},
            {"name": "B", "ZelvoranImage": "split"})");
    // The preferred width is the two side borders together: 20 + 20 here, then 5 + 5 with the thin
    // sprite.
    EXPECT_EQ(RectOf("A").GetRect().width, 40);
    The<ZelvoranImage>("A").SetSprite(Engine::Slot<Engine::Content>().Load<Engine::Sprite>("thin"));
    RunFrames();
    EXPECT_EQ(RectOf("A").GetRect().width, 10);

    ZelvoranImage& split = The<ZelvoranImage>("B");
    EXPECT_TRUE(split.GetCanvasRenderer().alphaTexture);
    split.SetSprite(Engine::Slot<Engine::Content>().Load<Engine::Sprite>("square"));
    RunFrames();
    EXPECT_FALSE(split.GetCanvasRenderer().alphaTexture);
}

// A flat rectangle has no range to skew over, and a mode that is none of the two leaves the image as it is.
TEST_F(ImageTest, ASkewStaysFiniteOnAFlatRectangleAndNeedsAMode) {
    Show(R"({"name": "Skew", "rect": {"size": [100, 0]}, "SkewImage": {"uniformSide": "SideOne", "skewAngle": 45}},
            {"name": "Other", "rect": {"size": [100, 50]}, "SkewImage": {"skewingMode": 5, "skewAngle": 45}})");
    Engine::MeshBuilder& skew = MeshOf("Skew");
    // An empty mesh would let the loop below pass without checking a single vertex.
    ASSERT_GT(skew.VertexCount(), 0);
    for (int vertex = 0; vertex < skew.VertexCount(); ++vertex)
        EXPECT_TRUE(std::isfinite(skew.Vertex(vertex).position.x));
    // Opposite corners sit at half of 100 by 50 from the centre, so no vertex checked here has
    // moved.
    EXPECT_TRUE(IsNear(MeshOf("Other").Vertex(0).position, {-50, -25, 0}));
    EXPECT_TRUE(IsNear(MeshOf("Other").Vertex(2).position, {50, 25, 0}));
}

// The fixture adds none of these materials or the clip itself; they have to come from the mounted
// content folder.
TEST_F(ImageTest, TheShippedMaterialsAndClipLoad) {
    Show(R"({"name": "Red", "GradientImage": {"primaryTint": "#ff0000"}}, {"name": "White", "GradientImage": {}},
            {"name": "Grey", "GreyscaleImage": "disc"})");
    const auto materialOf = [this](const char* name) {
        return The<Engine::Graphic>(name).GetCanvasRenderer().material;
    };
    EXPECT_EQ(materialOf("Red")->MainColour(), (Colour{1, 0, 0, 1}));
    // Checked beside the red one: a tint written into a material that both images share would show
    // up here too.
    EXPECT_EQ(materialOf("White")->MainColour(), Colour::White());
    EXPECT_EQ(materialOf("Grey")->GetShader(), Engine::Shader::Greyscale);
    EXPECT_TRUE(Engine::Slot<Engine::Content>().Load<Engine::AnimationClip>("Animation/animation_button_lightclick"));
}

}
}
