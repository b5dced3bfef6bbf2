#include <fstream>
#include "desktop/station/station_fixture.h"

#include "base/build_facts.h"

#include "engine/camera/bezier_path.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/text/rich_label.h"
#include "game/ui/debug/debug_tools.h"
#include "game/ui/debug/debug_ua_camera_controller.h"

namespace Game {
namespace {

/// The station's world, reloaded with a debug rig beside it: four fixed views, a dolly through close combat, a follow
/// view, an object that only the editor keeps, and an offline-earnings text.
class DebugCameraTest : public StationTest {
public:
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
    Run(1.5);
    EXPECT_FALSE(dollyCam->ActiveSelf());

    rig->SetAreaId(AreaId::Area_CQC_01);
    EXPECT_TRUE(dollyCam->ActiveSelf());
    Run(0.8);
    EXPECT_EQ(cart->position, 0);
    Run(0.4);
    EXPECT_GT(cart->position, 0);
    Run(1);
    EXPECT_FALSE(dollyCam->ActiveSelf());
    EXPECT_EQ(cart->position, 0);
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

    rig->SetFolllowActive(false);
    rig->SetFolllowActive(true);
    rig->SetFolllowActive(false);
    followCam->SetEnabled(true);
    Run(0.2);
    EXPECT_TRUE(followCam->Enabled()) << "a routine still waits for a tap";

    const Ref<Transform> point = Engine::FindObject("FollowPoint")->GetTransform();
    rig->RotateFollowCam({0, 0});
    rig->RotateFollowCam({0, 0});
    EXPECT_NEAR(point->LocalEulerAngles().y, 0, 1e-3f);
    rig->RotateFollowCam({40, 0});
    EXPECT_NEAR(point->LocalEulerAngles().y, 1, 1e-3f);
}

TEST_F(DebugCameraTest, EditorObjectsGoAndTheOfflineTextWaitsForTheMenu) {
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
