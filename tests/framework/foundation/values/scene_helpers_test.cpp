/*
 * Exercises the helpers that work on live scene objects: component searches, box intersection,
 * camera fitting, debug lines, conversion of animations to splines and on-screen messages. The
 * fixture spawns the objects in a running game. Camera and message cases have to run frames before
 * their effect can be read, whereas debug lines are read from the render world right after
 * drawing. Messages are judged by the pixels of an offscreen picture.
 */
#include "framework/foundation/helper/scene_helpers.h"

#include "engine/animation/clip_player.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "framework/foundation/helper/animation_helper.h"
#include "framework/foundation/helper/camera_fit.h"
#include "framework/foundation/helper/collider_helper.h"
#include "framework/foundation/helper/debug_helper.h"
#include "framework/foundation/helper/gui_helper.h"
#include "support/engine/offscreen.h"
#include "support/engine/runtime_test.h"

namespace Zelvoran::Helper {
namespace {

using Engine::BoxCollider;

/// Runs its action every frame.
class EveryFrame : public Engine::Component {
public:
    // The action must be set before a frame runs, since calling an empty std::function throws.
    void OnFrame() override { action(); }

    std::function<void()> action;
};
REGISTER_TYPE(EveryFrame);

class SceneHelpersTest : public Testing::RuntimeTest {
protected:
    Ref<BoxCollider> Box(Vector3 position, Vector3 size, float yaw = 0) {
        const Ref<BoxCollider> box = Spawn<BoxCollider>("box");
        box->SetSize(size);
        box->GetTransform().SetPosition(position);
        box->GetTransform().SetEulerAngles({0, yaw, 0});
        return box;
    }
};

TEST_F(SceneHelpersTest, SearchesReachInactiveObjectsButStayInTheirScene) {
    const Ref<BoxCollider> outer = Spawn<BoxCollider>("outer");
    const Ref<BoxCollider> inner = Spawn<BoxCollider>("inner", outer->GetGameObject());
    // The child moves along with its parent, so both boxes end up in Yard; the box kept across
    // scenes is in neither the list nor the path below.
    outer->GetGameObject().MoveToScene(*Engine::Slot<Engine::Scenes>().Create("Yard"));
    outer->GetGameObject().SetActive(false);
    Spawn<BoxCollider>("elsewhere")->GetGameObject().KeepAcrossScenes();

    // The flag says whether the search may begin at the component itself. Without it, inner finds
    // its parent's collider and outer, which has no parent, finds nothing.
    EXPECT_EQ(ComponentExtensions::GetComponentInParent<Engine::Collider>(*inner, true), inner);
    EXPECT_EQ(ComponentExtensions::GetComponentInParent<Engine::Collider>(*inner, false), outer);
    EXPECT_FALSE(ComponentExtensions::GetComponentInParent<Engine::Collider>(*outer, false));
    EXPECT_TRUE(OnValidateHelper::ListsEqual(
        OnValidateHelper::GetComponentsInScene<BoxCollider>(inner->GetGameObject()), {inner, outer}));
    EXPECT_EQ(TransformHelper::GetPathOfNames(inner->GetTransform()), "Yard:outer/inner");
}

TEST_F(SceneHelpersTest, BoxesMeetByCornersOrEdges) {
    using ColliderHelper::BoxCollidersIntersect;
    const Ref<BoxCollider> cube = Box({}, Vector3(2));
    EXPECT_TRUE(BoxCollidersIntersect(*cube, *Box({}, Vector3(2))));
    // No edges cross when one box encloses the other, so this can only be found by testing
    // corners.
    EXPECT_TRUE(BoxCollidersIntersect(*cube, *Box({}, Vector3(9), 30))) << "wholly inside";
    // The opposite case: the long box's ends lie outside the cube and the cube's corners lie
    // outside the thin box, so only edges passing through faces reveal the contact.
    EXPECT_TRUE(BoxCollidersIntersect(*cube, *Box({}, {9, 1, 1}))) << "run through";
    // Turned by 45 degrees, the second box reaches from about 0.59 to 3.41 in x and z, overlapping
    // the cube's bounds, which end at 1. Its face towards the cube is 1 from its centre, while the
    // cube's nearest edge is about 1.41 away.
    EXPECT_FALSE(BoxCollidersIntersect(*cube, *Box({2, 0, 2}, Vector3(2), 45))) << "only the bounds overlap";
    EXPECT_TRUE(BoxCollidersIntersect(*Box({}, Vector3(-9)), *cube)) << "a negative size spans as its positive";
}

TEST_F(SceneHelpersTest, AnEdgeTooShortForADirectionHasNone) {
    ColliderHelper::Corners corners{};
    corners[0] = {1, 1, 1};
    // Only a millionth from corner 0, too short to normalise, so the stub gets a zero direction
    // instead of NaN or noise.
    corners[1] = {1.000001f, 1, 1};
    corners[4] = {1, 1, -1};
    const ColliderHelper::EdgeRay along(corners, 0, 4), stub(corners, 0, 1);
    EXPECT_EQ(along.ray.direction, Vector3(0, 0, -1));
    EXPECT_EQ(along.distance, 2);
    EXPECT_EQ(stub.ray.direction, Vector3());
    EXPECT_TRUE(along.Hits({{1, 1, 0}, Vector3(0.5f)}));
    // The box lies on the ray's line but beyond the edge's end at z = -1, so a hit must also be
    // within the edge's distance of 2.
    EXPECT_FALSE(along.Hits({{1, 1, -3}, Vector3(0.5f)}));
}

TEST_F(SceneHelpersTest, CamerasKeepTheirWidthOnAnyScreen) {
    const Ref<Engine::Camera> camera = Spawn<Engine::Camera>();
    camera->GetGameObject().AddComponent<HorizontalFov>()->fieldOfView = 90;
    camera->GetGameObject().AddComponent<HorizontalSize>();
    // Width over height is 0.5. The vertical angle is then 2 * atan(tan(45°) / 0.5) = 126.87
    // degrees, and an orthographic size of 10 up and down shows 5 to either side.
    Engine::Screen::SetSize(500, 1000);
    RunFrames();
    EXPECT_NEAR(camera->fieldOfView, 126.87f, 0.01f);
    EXPECT_EQ(camera->orthographicSize, 10);
    // Spawned without a camera to fit, the component is already off.
    EXPECT_FALSE(Spawn<HorizontalFov>()->Enabled());
}

TEST_F(SceneHelpersTest, AnArrowThatPointsBackStillHasAHead) {
    // Back is the exact opposite of forward, where the turn from one to the other has no single
    // axis; a head built from such a turn could collapse.
    DebugHelper::DrawArrow({}, Maths::Normal::back, 10);
    const std::vector<Engine::DebugLine>& lines = Engine::Slot<Engine::RenderWorld>().debugLines;
    ASSERT_EQ(lines.size(), 5u);
    // The first line is the shaft and the other four are barbs. They end three quarters of the way
    // along the arrow of 10, each 1 away from its axis.
    for (const Engine::DebugLine& barb : std::span(lines).subspan(1)) {
        EXPECT_FLOAT_EQ(glm::distance(barb.to, Vector3(0, 0, -7.5f)), 1);
    }
}

TEST_F(SceneHelpersTest, ALineTakesOnlyWhatItsAttributesWereMadeWith) {
    using Type = DebugHelper::LineAttributes::Type;
    const Base::Colour red{1, 0, 0};
    DebugHelper::LineAttributes plain;
    // Setting the fields by hand leaves the type at Default, and the type decides which of them
    // are used: the line comes out white, brief and without a depth test.
    plain.colour = red;
    plain.duration = 3;
    plain.depthTest = true;
    const struct {
        DebugHelper::LineAttributes attributes;
        Type type;
        Base::Colour colour;
        double seconds;
        bool depthTest;
    } cases[] = {
        {plain, Type::Default, Base::Colour::White(), 0, false},
        {DebugHelper::LineAttributes(red), Type::Colour, red, 0, false},
        {DebugHelper::LineAttributes(red, 2), Type::ColourDuration, red, 2, false},
        {DebugHelper::LineAttributes(red, 2, true), Type::ColourDurationDepthTest, red, 2, true},
    };
    // A reference to the live list, so back() is the line just drawn.
    const std::vector<Engine::DebugLine>& lines = Engine::Slot<Engine::RenderWorld>().debugLines;
    for (const auto& [attributes, type, colour, seconds, depthTest] : cases) {
        DebugHelper::DrawLine({}, {1, 0, 0}, attributes);
        EXPECT_EQ(attributes.type, type);
        EXPECT_EQ(lines.back().colour, colour) << static_cast<int>(type);
        // Compares against one second from now, which lies between the two durations in the table,
        // 0 and 2, and so needs no exact clock.
        EXPECT_EQ(lines.back().until > Engine::Time::Now() + 1, seconds > 0) << static_cast<int>(type);
        EXPECT_EQ(lines.back().depthTest, depthTest) << static_cast<int>(type);
    }
}

TEST_F(SceneHelpersTest, AClipBecomesASplineThroughItsPositions) {
    const auto clip = Engine::CreateAsset<Engine::AnimationClip>();
    // Two keys, x = 0 at time 0 and x = 8 at 2 seconds. The after-load step is called by hand, as
    // the clip is filled here directly from Json.
    Reader().Read(*clip, Json::Parse(R"({"tracks": {":position": [[0, [0, 0, 0]], [2, [8, 0, 0]]]}})"));
    clip->OnAfterLoad();
    const Ref<Engine::ClipPlayer> player = Spawn<Engine::ClipPlayer>();
    player->AddClip(clip, "drive");

    const Maths::HermiteSpline3 spline = AnimationHelper::ConvertAnimationToHermiteSpline(*player, "drive", 4);
    EXPECT_FLOAT_EQ(spline.Length(), 8);
    EXPECT_FLOAT_EQ(spline.CalculateValue(0.5f).x, 4);
    // A count of zero or less still yields a usable spline: a single node at normalised time 1
    // that holds the clip's last position.
    for (const int none : {0, -2}) {
        const Maths::HermiteSpline3 end = AnimationHelper::ConvertAnimationToHermiteSpline(*player, "drive", none);
        ASSERT_EQ(std::distance(end.begin(), end.end()), 1) << none;
        EXPECT_EQ(end.begin()->NormalisedTime(), 1) << none;
        EXPECT_FLOAT_EQ(end.begin()->Value().x, 8) << none;
    }

    // The time is in seconds: 1 of the clip's 2 gives x = 4, where a normalised 1 would give 8.
    // Sampling must not leave the player running.
    AnimationHelper::SampleAnimationTime(*player, player->State("drive"), 1);
    EXPECT_FLOAT_EQ(player->GetTransform().Position().x, 4);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(SceneHelpersTest, MessagesFillTheScreenOrStandOnTheirObject) {
    const Testing::Offscreen screen(200, 100);
    Build(
        R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {"orthographic": true, "backgroundColour": "#000000"}})");
    // The background is black, so a pixel above this small threshold was drawn by the message.
    const auto isLit = [](Engine::Colour32 pixel) { return pixel.r > 10; };
    const Ref<EveryFrame> overlay = Spawn<EveryFrame>();

    overlay->action = [] { GuiHelper::RenderGuiFullscreenMessage("Paused"); };
    RunFrames();
    Engine::Picture picture = Engine::GrabScreen();
    // Three corners stand for the whole screen: the backdrop has to reach the edges.
    for (const auto& [x, y] : {std::pair(0, 0), {199, 99}, {0, 99}}) EXPECT_TRUE(isLit(picture.At(x, y)));
    int white = 0;
    // Counts bright pixels along the middle row instead of probing one spot, so the exact shape
    // and place of the letters do not matter.
    for (int x = 0; x < 200; ++x) white += picture.At(x, 50).r > 240;
    EXPECT_GT(white, 10) << "the text is white, in the middle";

    // The camera sees ten pixels to the unit, so (5, -2) is at pixel (150, 30) from the lower left.
    overlay->action = [] { GuiHelper::RenderGuiMessageAboveObject("Hi", {5, -2, 0}); };
    RunFrames();
    picture = Engine::GrabScreen();
    // The lower edge of the message rests on the object's point: two pixels above row 30 it is
    // lit, two below it is not. The other probes show that it neither fills the column up to the
    // top nor reaches 50 pixels to the left.
    EXPECT_TRUE(isLit(picture.At(150, 32)));
    EXPECT_FALSE(isLit(picture.At(150, 28)));
    EXPECT_FALSE(isLit(picture.At(150, 90)));
    EXPECT_FALSE(isLit(picture.At(100, 32)));
}

}
}
