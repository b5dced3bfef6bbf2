/*
 * Checks the free helpers of the game's interface and world code at the values where they change
 * behaviour. The first tests are plain arithmetic on numbers, curves and colours. Those that build
 * objects need the simulated runtime of the fixture: each makes its scene from JSON, calls one
 * helper and then runs frames, since destruction takes effect only with the next frame.
 */
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/ui/utilities/quennel_extensions.h"
#include "game/ui/utilities/small_helpers.h"
#include "game/world/navigation/navigation_target.h"
#include "support/engine/near.h"
#include "support/engine/runtime_test.h"

namespace Game {
namespace {

using namespace QuennelExtensions;
using Testing::IsNear;
using GameHelpersTest = Testing::RuntimeTest;

TEST_F(GameHelpersTest, NumbersAtTheirEdges) {
    // Halves go to the even neighbour: 2.5 becomes 2, but 3.5 becomes 4.
    EXPECT_EQ(RoundTo({2.5f, 3.5f, -2.5f}, 1), Vector3(2, 4, -2));
    EXPECT_THROW(RoundTo({}, 0), ArgumentError);
    // Bits 2 and 9 are set and the higher one wins. An empty mask has no layer and gives -1, and
    // so does bit 31.
    EXPECT_EQ(ToLayer({0b1000000100}), 9);
    EXPECT_EQ(ToLayer({}), -1);
    EXPECT_EQ(ToLayer(Engine::LayerMask::Of(31)), -1);
    // Wraps into 0 to 4, where the plain remainder of -1 would stay negative.
    EXPECT_EQ(Maths::RepeatInt(-1, 5), 4);
    // The first letter is not ASCII, so it takes more than one byte in UTF-8 and changing a single
    // byte would not do.
    EXPECT_EQ(FirstUpper("élan"), "Élan");
}

TEST_F(GameHelpersTest, AParabolaArchesUpwardsOnEverySlope) {
    EXPECT_TRUE(IsNear(Parabola::Sample({}, {10, 0, 0}, 2, 0.5f), {5, 2, 0}));
    // The arch stands at a right angle to the line between the ends. On a slope of 45 degrees its
    // height of 2 splits into 2 / √2 = √2 along each axis, added to the midpoint (5, 5).
    const float side = std::sqrt(2.0f);
    EXPECT_TRUE(IsNear(Parabola::Sample({}, {10, 10, 0}, 2, 0.5f), {5 - side, 5 + side, 0}));
    EXPECT_TRUE(IsNear(Parabola::Sample({}, {10, -10, 0}, 2, 0.5f), {5 + side, side - 5, 0}));
}

TEST_F(GameHelpersTest, ColoursSurviveTheWayThroughHueAndSaturation) {
    // Red, green and blue are the largest channel in turn. The green of 2 shows that brightness
    // above 1 is not clamped on the way.
    for (const Colour colour :
         {Colour(0.8f, 0.2f, 0.4f, 0.5f), Colour(0.1f, 2, 0.3f, 0.5f), Colour(0.2f, 0.4f, 1, 0.5f)}) {
        const Colour same = ProcessColor(colour, colour, ColorMode::Hue);
        EXPECT_TRUE(IsNear(Vector3(same.r, same.g, same.b), {colour.r, colour.g, colour.b}));
        EXPECT_EQ(same.a, 0.5f);
        EXPECT_EQ(SetVal(colour, 0), Colour::Black());
    }
}

TEST_F(GameHelpersTest, DestroysChildrenButForTheExceptions) {
    const auto root = Build(R"({"children": [{"name": "A"}, {"name": "B"}, {"name": "C", "active": false}]})");
    // B is excepted and C is inactive, so A alone goes and two children are left.
    DestroyActiveChildren(root->GetTransform(), TransformList{root->GetTransform().Child(1)}, false);
    RunFrames();
    EXPECT_EQ(root->Children().size(), 2u);
    // No list at all means that nothing is destroyed, in contrast to the empty list below, which
    // excepts nobody and clears the root.
    DestroyChildren(root->GetTransform(), std::nullopt, false);
    DestroyActiveChildren(root->GetTransform(), std::nullopt, true);
    RunFrames();
    EXPECT_EQ(root->Children().size(), 2u);
    // A running game never destroys at once, whatever it is asked.
    DestroyChildren(root->GetTransform(), TransformList(), true);
    EXPECT_EQ(root->Children().size(), 2u);
    RunFrames();
    EXPECT_TRUE(root->Children().empty());

    Build(R"({"children": [{"name": "A"}]})", root);
    DestroyChildren(root->GetTransform());
    RunFrames();
    EXPECT_TRUE(root->Children().empty());
}

TEST_F(GameHelpersTest, ListsColoursAndVectorsHaveTheirSmallHelpers) {
    const std::vector<int> list{4, 8, 8};
    // The 8 stands at 1 and 2, and the first place counts. A missing item gives -1.
    const std::pair<int, int> found[] = {{4, 0}, {8, 1}, {5, -1}};
    for (const auto& [item, index] : found) {
        EXPECT_EQ(IndexOf(list, item), index) << item;
        EXPECT_EQ(Contains(list, item), index >= 0) << item;
    }
    using Ints = std::optional<std::vector<int>>;
    const Ints one = std::vector<int>{1};
    EXPECT_EQ(SafeConcat(Ints(list), one), Ints(std::vector<int>{4, 8, 8, 1}));
    EXPECT_EQ(SafeConcat(Ints(list), Ints()), Ints(list));
    EXPECT_EQ(SafeConcat(Ints(), Ints()), Ints());
    // A missing second list is fine, and so are two missing ones, but a missing first list with
    // something to append is an error.
    EXPECT_THROW(SafeConcat(Ints(), one), NullReferenceError);
    EXPECT_EQ(ToAlpha(Colour(0.1f, 0.2f, 0.3f, 1), 0.25f), Colour(0.1f, 0.2f, 0.3f, 0.25f));
    EXPECT_EQ(ToVector3(Vector3Int(1, -2, 3)), Vector3(1, -2, 3));
}

// A scattered target is snapped onto the floor again, and keeps its facing.
TEST_F(GameHelpersTest, AScatteredTargetLandsOnTheFloorNearby) {
    Build(R"({"NavigationSurface": {"floors": [[-2, -2, 2, 2]]}})");
    RunFrames();
    // The floor ends at x = 2. A scatter of 1 around 1.5 could reach 2.5, so the draws also test
    // that places are pulled back to the edge.
    const NavigationTarget target({1.5f, 0, 0}, FromEuler({0, 30, 0}));
    std::vector<Vector3> places;
    for (int draw = 0; draw < 20; ++draw) {
        const NavigationTarget scattered = Random(target, 1);
        EXPECT_TRUE(scattered.isOnNavmesh);
        EXPECT_EQ(scattered.rotation, target.rotation);
        EXPECT_NEAR(scattered.position.y, 0, 0.01f);
        EXPECT_LE(glm::abs(scattered.position.x - 1.5f), 1);
        EXPECT_LE(scattered.position.x, 2);
        EXPECT_LE(glm::abs(scattered.position.z), 1);
        places.push_back(scattered.position);
    }
    std::ranges::sort(places, {}, [](Vector3 place) { return place.x; });
    // Without this check, a helper that returned the target unmoved would pass the loop above.
    EXPECT_GT(places.back().x - places.front().x, 0.5f);
}

TEST_F(GameHelpersTest, SnappingToTheTopPutsTheContentBackAtTheTopOfItsView) {
    const auto view = Build(R"({"Canvas": {}, "rect": {"size": 400}, "ScrollView": {"content": "Rows"},
        "children": [{"name": "Rows", "rect": {"size": [400, 1000]}}]})");
    const auto content = view->FindChild("Rows")->GetComponent<Engine::RectTransform>();
    content->SetAnchoredPosition({0, 300});
    SnapToTop(*view->GetComponent<Engine::ScrollView>(), *content);
    EXPECT_EQ(content->AnchoredPosition(), Vector2());
}

TEST_F(GameHelpersTest, ATimerDropsWhatIsLeftOver) {
    int calls = 0;
    Timer timer({2, 2}, [&] { ++calls; });
    // The second step reaches 3, which is past 2, and fires. Were the spare 1 kept, the third step
    // would make 2.5 and fire again; from zero it makes 1.5.
    for (int step = 0; step < 3; ++step) timer.UpdateTimer(1.5f);
    EXPECT_EQ(calls, 1);
}

}
}
