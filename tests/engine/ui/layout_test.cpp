/*
 * Checks where rectangles end up and which area images cover. The layout tests describe objects in
 * JSON, let the fixture show them on a screen of 1080 by 1920, and compare bounds given as left,
 * bottom, width and height. The image tests call BuildImageMesh directly and add up the triangles,
 * so a gap or an overlap shows as a wrong area without comparing single vertices.
 */
#include "engine/input/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/logger.h"
#include "engine/ui/image_geometry.h"
#include "ui_fixture.h"

namespace Testing {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ShorthandsPlaceRectanglesThatFollowTheScreen) {
    Show(R"({"name": "Corner", "rect": {"anchor": "top-right", "size": 100, "margin": 20}},
            {"name": "Bar", "rect": {"anchor": "bottom-stretch", "size": 80, "margin": [10, 0, 30, 5]},
             "children": [{"name": "Inner", "Image": {}}]})");
    // The right and top edges lie 20 inside the screen: 1080 - 20 - 100 = 960 and 1920 - 20 - 100
    // = 1800.
    EXPECT_THAT(BoundsOf("Corner"), ElementsAre(960, 1800, 100, 100));
    Screen::SetSize(500, 400);
    RunFrames();
    EXPECT_THAT(BoundsOf("Corner"), ElementsAre(380, 280, 100, 100));
    // The margins 10 and 30 come off the width of 500, and the last one, 5, lifts the bar from the
    // bottom.
    EXPECT_THAT(BoundsOf("Bar"), ElementsAre(10, 5, 460, 80));
    EXPECT_EQ(BoundsOf("Inner"), BoundsOf("Bar"));

    // A new parent must not move the rectangle on the screen.
    Get("Inner").SetParent(Get("Corner"));
    EXPECT_EQ(BoundsOf("Inner"), BoundsOf("Bar"));
}

TEST_F(LayoutTest, ARowSharesOutRoomAndClosesUpOverHiddenChildren) {
    Show(R"({"name": "Row", "rect": {"anchor": "bottom-left", "size": [500, 100]},
             "HorizontalLayoutGroup": {"padding": 10, "spacing": 20, "expand": "height"}, "children": [
              {"name": "Plain", "rect": {"size": 60}},
              {"LayoutElement": {"width": 999, "ignoreLayout": true}},
              {"name": "One", "LayoutElement": {"minWidth": 80, "flexibleWidth": 1}},
              {"name": "Two", "LayoutElement": {"flexibleWidth": 2}}]})");
    // Padding leaves 480 of the 500. Two gaps of 20, the plain 60 and the minimum of 80 leave 300
    // to share as 1 to 2: One gets 80 + 100 and Two gets 200. The child that ignores the layout
    // takes neither room nor a gap.
    EXPECT_THAT(BoundsOf("One"), ElementsAre(90, 10, 180, 80));
    EXPECT_THAT(BoundsOf("Two"), ElementsAre(290, 10, 200, 80));
    Get("Plain").GetGameObject().SetActive(false);
    RunFrames();
    // Without Plain there is one gap, so 480 - 20 - 80 = 380 is shared, and a third of it makes
    // One 206.67 wide, expected here as 207.
    EXPECT_THAT(BoundsOf("One"), ElementsAre(10, 10, 207, 80));
}

TEST_F(LayoutTest, AFittedGridWrapsAtItsWidth) {
    Show(R"({"name": "Grid", "rect": {"anchor": "top-left", "size": 230}, "ContentSizeFitter": {},
             "GridLayoutGroup": {"cellSize": [100, 50], "spacing": 10},
             "children": [{}, {}, {"name": "Third", "AspectRatioFitter": {"aspectMode": "None"}}]},
            {"name": "Wide", "AspectRatioFitter": {"aspectRatio": 2}})");
    // Two cells and their gap need 210 of the 230, and a third would need 320, so it goes to a
    // second row. The fitter then sets the height to 50 + 10 + 50.
    EXPECT_THAT(BoundsOf("Grid"), ElementsAre(0, 1810, 230, 110));
    EXPECT_THAT(BoundsOf("Third"), ElementsAre(0, 1810, 100, 50));
    // The largest 2 to 1 rectangle on the screen is 1080 by 540, centred: (1920 - 540) / 2 = 690.
    EXPECT_THAT(BoundsOf("Wide"), ElementsAre(0, 690, 1080, 540));
}

// The length of the cross product ignores winding, so overlapping triangles add up and never
// cancel out.
float AreaOf(const MeshBuilder& mesh) {
    float area = 0;
    for (int i = 0; i < mesh.IndexCount(); i += 3) {
        const auto at = [&](int corner) { return mesh.Vertices()[mesh.Indices()[i + corner]].position; };
        area += glm::length(glm::cross(at(1) - at(0), at(2) - at(0))) / 2;
    }
    return area;
}

TEST_F(LayoutTest, EveryImageModeCoversItsShareOfTheRectangle) {
    const auto texture = CreateAsset<Texture>(Picture(30, 30));
    const Shared<Sprite> framed = Sprite::Create(texture, {}, {0.5f, 0.5f}, 100, Vector4(10));
    MeshBuilder mesh;
    // The shape comes by value, so setting its rectangle leaves the caller's shape as it was for
    // the next call.
    const auto area = [&](const Sprite& sprite, ImageShape shape, Vector2 size = Vector2(100)) {
        shape.rect = Rect::FromCorners({}, size);
        BuildImageMesh(mesh, sprite, shape);
        return AreaOf(mesh);
    };
    // The borders of 10 leave a centre of 80 by 80, and 10000 - 6400 = 3600. In the next case both
    // borders need 20 of a width of 10, and the image must still stay within its rectangle.
    EXPECT_NEAR(area(*framed, {.type = ImageType::Sliced, .fillCentre = false}), 3600, 1);
    EXPECT_NEAR(area(*framed, {.type = ImageType::Sliced}, {10, 100}), 1000, 1);
    EXPECT_NEAR(area(*framed, {.type = ImageType::Tiled}, {95, 100}), 9500, 1);
    EXPECT_NEAR(area(*framed, {.preserveAspect = true}, {50, 100}), 2500, 1);

    for (const FillMethod method : EnumValues<FillMethod>()) {
        for (int variant = 0; variant < 8; ++variant) {
            // Variants 0 to 7 pair each origin from 0 to 3 with both directions; variant 5, for
            // example, is origin 2 clockwise.
            ImageShape shape{.type = ImageType::Filled, .fillMethod = method, .fillOrigin = variant / 2};
            shape.fillClockwise = variant % 2;
            shape.fillAmount = 0.3f;
            const float part = area(*framed, shape);
            shape.fillClockwise = !shape.fillClockwise;
            shape.fillAmount = 0.7f;
            // Three tenths one way and seven tenths the other way from the same origin must
            // complete the square. The share alone gets a wide tolerance, since a fill by angle
            // need not cover the same share of the area.
            EXPECT_NEAR(part + area(*framed, shape), 10000, 1) << EnumName(method) << variant;
            EXPECT_NEAR(part, 3000, 600) << EnumName(method) << variant;
        }
    }

    area(*Sprite::Create(texture, {0, 0, 1, 1}), {.type = ImageType::Tiled}, Vector2(1000));
    // A million tiles would be needed, but the mesh is held to 127 by 127 of them with four
    // vertices each, 64516 in all.
    EXPECT_EQ(mesh.VertexCount(), 127 * 127 * 4);
}

// At the edges of the formulas: a sprite under half a pixel wide, strips of a million tiles with and without a border,
// and a tiled region that is all border. Each still covers its rectangle with a mesh that fits, and only the strips
// are told of too many tiles.
TEST_F(LayoutTest, DegenerateImagesStillCoverTheirRectangle) {
    const auto texture = CreateAsset<Texture>(Picture(30, 30));
    struct Case {
        Shared<Sprite> sprite;
        ImageType type;
        Vector2 size;
        bool tooManyTiles;
    };
    // At 100 pixels per unit, a centre of 10 pixels measures 0.1, so 100000 units take a million
    // tiles; a sprite of one pixel measures 0.01 and needs as many for 10000. In the last case the
    // borders of 10 use up all 20 pixels, and 0.2 units hold just these.
    const Case cases[] = {
        {Sprite::Create(texture, {0, 0, 0.4f, 0.4f}), ImageType::Simple, Vector2(100), false},
        {Sprite::Create(texture, {}, {0.5f, 0.5f}, 100, Vector4(10)), ImageType::Tiled, {100000, 0.3f}, true},
        {Sprite::Create(texture, {0, 0, 1, 1}), ImageType::Tiled, {10000, 0.01f}, true},
        {Sprite::Create(texture, {0, 0, 20, 20}, {0.5f, 0.5f}, 100, Vector4(10)), ImageType::Tiled, Vector2(0.2f),
         false},
    };
    std::vector<std::string> errors;
    Slot<Logger>().ReplaceHandler([&](LogType type, const std::string&, const std::string& message) {
        if (type == LogType::Error) errors.push_back(message);
    });
    MeshBuilder mesh;
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.size));
        // Errors are counted for each case alone, so those of the case before must go.
        errors.clear();
        ASSERT_NO_THROW(BuildImageMesh(
            mesh, *test.sprite, {.rect = Rect::FromCorners({}, test.size), .pixelsPerUnit = 100, .type = test.type}));
        for (const UiVertex& vertex : mesh.Vertices())
            ASSERT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
        EXPECT_NEAR(AreaOf(mesh), test.size.x * test.size.y, test.size.x * test.size.y / 100);
        EXPECT_EQ(errors.size(), test.tooManyTiles ? 1 : 0);
    }
}

}
}
