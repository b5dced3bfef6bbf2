/*
 * Drives the debug camera rig inside a loaded station world and checks which camera is in charge
 * after a switch, a tap or a stretch of game time. The fixture adds the rig to the shipped scene
 * before the world loads, then looks up the cameras the tests share. The tests set values on the
 * rig, let time pass with Run and read scene objects found by name. Successive Run durations add
 * up, which places each check on a timeline.
 */
#include <fstream>
#include "desktop/station/station_fixture.h"

#include "base/build_facts.h"

#include "engine/camera/bezier_path.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/text/rich_label.h"
#include "game/ui/debug/debug_tools.h"
#include "game/ui/debug/debug_ua_camera_controller.h"
#include "game/ui/utilities/rotators.h"
#include "game/world/characters/character.h"
#include "support/engine/finger.h"

namespace Game {
namespace {

/// The station's world, reloaded with a debug rig beside it: four fixed views, a dolly through close combat, a follow
/// view, an object that only the editor keeps, and an offline-earnings text.
class DebugCameraTest : public StationTest {
public:
    // SceneWithRig is static because its result is needed to construct the base, before this
    // object's own members exist.
    DebugCameraTest() : StationTest(SceneWithRig()) {
        rig = game->GetDebugUACameraController();
        mainCam = Engine::Camera::Main();
        for (int index = 0; index < 4; ++index) {
            cams.push_back(Engine::FindObject("Cam" + std::to_string(index + 1))->GetComponent<Engine::Camera>());
        }
    }

    /// The rig is the template beside this file.
    static std::map<std::string, std::string> SceneWithRig() {
        const std::string name = "scenes/IdleGame_01.scene.json";
        Json scene = Json::Parse(Shipped(name));
        scene.Find("objects")->Add(Json::Parse(R"({"name": "DebugRig", "template": "debug/debug_rig"})"));
        std::ifstream rig(std::filesystem::path(BuildFacts::SourceFolder()) /
                          "tests/desktop/debug/debug_rig.template.json");
        // The scene goes back under its own name, so the extended text stands in for the shipped
        // one. The second key is the template name used in the scene, with its suffix added.
        return {{name, scene.ToString()},
                {"debug/debug_rig.template.json", std::string(std::istreambuf_iterator<char>(rig), {})}};
    }

    bool Shows(const std::string& name) const { return Engine::FindObject(name) != nullptr; }

    Ref<DebugUACameraController> rig;
    Ref<Engine::Camera> mainCam;
    std::vector<Ref<Engine::Camera>> cams;
};

TEST_F(DebugCameraTest, FixedViewsTakeOverFromTheMainCamera) {
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->GameManager(), game);
    rig->SetToggleStaticCam1(true);
    EXPECT_TRUE(cams[0]->Enabled());
    EXPECT_FALSE(mainCam->Enabled());

    rig->SetToggleStaticCam2(true);
    EXPECT_FALSE(cams[0]->Enabled());
    EXPECT_TRUE(cams[1]->Enabled());
    EXPECT_FALSE(mainCam->Enabled());
    // The flags are not exclusive: the first stays set although its camera has given way to the
    // second.
    EXPECT_TRUE(rig->ToggleStaticCam1());

    // Clearing one flag hands back to the main camera whatever the others say.
    rig->SetToggleStaticCam2(false);
    EXPECT_FALSE(cams[1]->Enabled());
    EXPECT_TRUE(mainCam->Enabled());

    rig->SetOrthographic(true);
    EXPECT_FALSE(mainCam->orthographic);
    EXPECT_TRUE(rig->Orthographic());
}

TEST_F(DebugCameraTest, AnAreaRunHoldsStillThenRidesThePathAndResets) {
    ASSERT_TRUE(rig);
    const Ref<Engine::DollyCart> cart = Engine::FindObject("Cart")->GetComponent<Engine::DollyCart>();
    const Ref<GameObject> dollyCam = Engine::FindObject("Cart")->FindChild("DollyCam");

    rig->SetAreaId(AreaId::Area_Dogs_01);
    // Longer than the hold timed below, so an area with a dolly ride would have started it by now.
    Run(1.5);
    EXPECT_FALSE(dollyCam->ActiveSelf());

    rig->SetAreaId(AreaId::Area_CQC_01);
    EXPECT_TRUE(dollyCam->ActiveSelf());
    // The camera comes on at once but the cart waits. The checks at 0.8 s and 0.8 + 0.4 = 1.2 s
    // bracket the end of the hold; by 2.2 s the ride is over and the cart is back at 0.
    Run(0.8);
    EXPECT_EQ(cart->position, 0);
    Run(0.4);
    EXPECT_GT(cart->position, 0);
    Run(1);
    EXPECT_FALSE(dollyCam->ActiveSelf());
    EXPECT_EQ(cart->position, 0);
}

// Choosing another area while the first still holds still stops the first: its cameras never come on.
TEST_F(DebugCameraTest, AnotherAreaStopsARunThatStillHoldsStill) {
    ASSERT_TRUE(rig);
    const Ref<GameObject> dollyCam = Engine::FindObject("Cart")->FindChild("DollyCam");
    const Ref<GameObject> orbit = rig->GetGameObject().FindChild("Orbit");
    rig->SetAreaId(AreaId::Area_CQC_01);
    Run(0.5);
    rig->SetAreaId(AreaId::Area_Helipad_01);
    // Reaches 0.5 + 0.7 = 1.2 s after the first choice, when a run left going would already have
    // the cart moving.
    Run(0.7);
    EXPECT_FALSE(dollyCam->ActiveSelf());
    EXPECT_EQ(Engine::FindObject("Cart")->GetComponent<Engine::DollyCart>()->speed, 0);
    EXPECT_TRUE(orbit->ActiveSelf());
}

// An orbit holds still through the delay, turns at the rig's speed and hands back a little after a whole turn.
TEST_F(DebugCameraTest, AnOrbitTurnsOnceRoundAndResets) {
    ASSERT_TRUE(rig);
    const Ref<GameObject> orbit = rig->GetGameObject().FindChild("Orbit");
    const Ref<TrackRotate> turn = orbit->GetComponent<TrackRotate>();
    rig->SetScrollSpeed(400);
    rig->SetAreaId(AreaId::Area_Helipad_01);
    EXPECT_TRUE(orbit->ActiveSelf());
    Run(0.8);
    EXPECT_EQ(turn->GetRotation(), 0);
    Run(0.7);
    EXPECT_TRUE(orbit->ActiveSelf());
    // Wide bounds catch the turn under way at 1.5 s without fixing the exact end of the hold:
    // after a hold of 1 s, 0.5 s at 400 would give 200.
    EXPECT_GT(turn->GetRotation(), 100);
    EXPECT_LT(turn->GetRotation(), 370);
    Run(1.2);
    EXPECT_FALSE(orbit->ActiveSelf());
}

// A tap on a recruit, through the character layer, locks the follow view on to it on the ground; switching off lets go.
TEST_F(DebugCameraTest, TheFollowViewLocksOnToATappedRecruit) {
    ASSERT_TRUE(rig);
    while (Character::AllCharacters().empty() && !HasFailure()) Run(0.1);
    const Ref<Character> recruit = Character::AllCharacters().front();
    // The box sits on a child of the recruit, so the tap has something to hit and must lead from
    // that box back to the character that owns it.
    const Ref<GameObject> body = GameObject::Create("Body", &recruit->GetGameObject());
    body->SetLayer(Engine::Layers::character);
    body->AddComponent<Engine::BoxCollider>()->SetSize({3, 6, 3});
    const Ref<Engine::VirtualCamera> followCam = Engine::FindObject("FollowCam")->GetComponent<Engine::VirtualCamera>();
    const Ref<Transform> point = Engine::FindObject("FollowPoint")->GetTransform();
    rig->SetFolllowActive(true);
    Run(0.1);

    // Worked out right before the tap, because the recruit walks and a point taken earlier could
    // miss it.
    const Vector3 onScreen = mainCam->WorldToScreenPoint(recruit->GetTransform().Position());
    Testing::Finger([this] { Run(0.02); }).Tap(Vector2(onScreen.x, onScreen.y));
    Run(0.5);
    ASSERT_TRUE(followCam->Enabled()) << "the recruit was not chosen";
    // It tracks the recruit as it walks, a frame behind at most.
    for (int check = 0; check < 2; ++check) {
        const Vector3 at = recruit->GetTransform().Position();
        EXPECT_NEAR(point->Position().x, at.x, 0.4f);
        EXPECT_EQ(point->Position().y, 0);
        EXPECT_NEAR(point->Position().z, at.z, 0.4f);
        Run(1);
    }

    rig->SetFolllowActive(false);
    Run(0.1);
    EXPECT_FALSE(followCam->Enabled());
}

TEST_F(DebugCameraTest, SwitchingTheFollowViewOffEndsItsWaitForATap) {
    ASSERT_TRUE(rig);
    const Ref<Engine::VirtualCamera> followCam = Engine::FindObject("FollowCam")->GetComponent<Engine::VirtualCamera>();
    rig->SetFolllowActive(true);
    EXPECT_EQ(followCam->lens.orthographicSize, 6.1f);
    Run(0.2);
    EXPECT_FALSE(followCam->Enabled());

    // A tap on open ground chooses nobody.
    rig->Tap({270, 200});
    Run(0.2);
    EXPECT_FALSE(followCam->Enabled());

    // No time passes between these three switches, so the wait begun by the middle one has to end
    // within the same frame.
    rig->SetFolllowActive(false);
    rig->SetFolllowActive(true);
    rig->SetFolllowActive(false);
    // Turned on by hand as a marker: a wait still running would switch it off again during the
    // next 0.2 s.
    followCam->SetEnabled(true);
    Run(0.2);
    EXPECT_TRUE(followCam->Enabled()) << "a routine still waits for a tap";

    const Ref<Transform> point = Engine::FindObject("FollowPoint")->GetTransform();
    rig->RotateFollowCam({0, 0});
    rig->RotateFollowCam({0, 0});
    EXPECT_NEAR(point->LocalEulerAngles().y, 0, 1e-3f);
    // Moving 40 across turns the point by 1 degree, a fortieth of the distance; the calls at zero
    // turned nothing.
    rig->RotateFollowCam({40, 0});
    EXPECT_NEAR(point->LocalEulerAngles().y, 1, 1e-3f);
}

TEST_F(DebugCameraTest, EditorObjectsGoAndTheOfflineTextWaitsForTheMenu) {
    // The name has to match the object in the rig's template, since a name found nowhere passes
    // too.
    EXPECT_FALSE(Shows("EditorOnly"));
    const Ref<GameObject> offline = Engine::FindObject("Offline");
    const Ref<DebugOfflineEarnings> earnings = offline->GetComponent<DebugOfflineEarnings>();
    EXPECT_FALSE(offline->GetComponent<Engine::RichLabel>()->Enabled());
    earnings->SetDebugShowOfflineEarnings(true);
    EXPECT_TRUE(offline->GetComponent<Engine::RichLabel>()->Enabled());
    EXPECT_TRUE(earnings->DebugShowOfflineEarnings());
}

}
}
