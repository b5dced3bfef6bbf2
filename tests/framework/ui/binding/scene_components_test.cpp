/*
 * Checks the UI's sounds and two scene helpers: the object disabler and the placing of rectangles
 * in screen pixels. The sound tests play a short clip through the sound manager and count the
 * audio sources on its object, because sources are made on demand and used again. The remaining
 * tests build small scenes and compare the state or the coordinates that the helpers give back.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/ui/binding/rect_transform_extensions.h"
#include "framework/ui/binding/scene_utilities.h"
#include "framework/ui/binding/ui_manager_reference.h"
#include "support/framework/panel_test.h"

namespace Testing {
namespace {

using namespace Zelvoran::Ui;

class UiSoundTest : public PanelTest {
public:
    UiSoundTest() {
        // 4000 samples at 8000 per second last half a second, so Run(1s) outlasts a sound. Only
        // Click gets a clip; Tap is left without one.
        sounds->SetButtonSound(ButtonSound::Click,
                               Engine::CreateAsset<Engine::AudioClip>(std::vector<int16_t>(4000), 1, 8000));
    }

    std::vector<Ref<Engine::AudioSource>> Sources() const { return sounds->GetComponents<Engine::AudioSource>(); }

    Ref<UiSoundManager> sounds = ui->SoundManager();
};

TEST_F(UiSoundTest, ReusesSourcesThatHaveFinished) {
    const auto first = sounds->Play(ButtonSound::Click);
    // The first sound is still playing, so this one needs a second source.
    ui->TriggerSound(ButtonSound::Click, "button");
    EXPECT_TRUE(first->Playing());
    Run(1s);

    sounds->SetVolume(0.5f);
    // Both sources are idle by now, so the count must stay at two.
    const auto third = sounds->Play(ButtonSound::Click, 0.8f);
    // The old handle belongs to a finished sound. Using it must not mute or stop the third sound,
    // even where that plays on the same source.
    first->SetVolume(0);
    first->Stop();
    ASSERT_EQ(Sources().size(), 2u);
    EXPECT_TRUE(third->Playing());
    // The source plays at the manager's volume times the sound's own: 0.5 * 0.8 = 0.4. A later
    // change of the manager's volume reaches sounds already playing.
    EXPECT_FLOAT_EQ(Sources().front()->Volume(), 0.4f);
    sounds->SetVolume(1);
    EXPECT_FLOAT_EQ(Sources().front()->Volume(), 0.8f);
}

TEST_F(UiSoundTest, IsSilentWithoutAClipOrWhenSwitchedOff) {
    // Play() gives back a handle even when nothing sounds, so callers need no null check, and no
    // source is made for it.
    EXPECT_FALSE(sounds->Play(ButtonSound::Tap)->Playing());
    sounds->SetEnabled(false);
    EXPECT_FALSE(sounds->Play(ButtonSound::Click)->Playing());
    EXPECT_TRUE(Sources().empty());
}

TEST_F(UiSoundTest, GivesItsListenerUpForThatOfANewScene) {
    sounds->Play(ButtonSound::Click);
    EXPECT_TRUE(sounds->GetComponent<Engine::AudioListener>());
    AddFile("street.scene.json", R"({"objects": [{"AudioListener": {}}]})");
    LoadScene("street");
    // The manager gives up its own listener when it next plays a sound in a scene that has one.
    sounds->Play(ButtonSound::Click);
    EXPECT_FALSE(sounds->GetComponent<Engine::AudioListener>());
}

// Adds the IUiManager interface to the test manager. The same button stays silent under the plain
// TestUiManager and sounds under this one.
class SoundOfferingManager : public TestUiManager, public IUiManager {
public:
    Ref<UiSoundManager> SoundManager() const override { return TestUiManager::SoundManager(); }
};

TEST_F(UiSoundTest, APlainButtonSoundsOnlyThroughAManagerThatOffersSounds) {
    const auto click = [&] {
        Build(R"({"rect": {}, "Button": {}, "ButtonSoundTrigger": {"button": "."}})")
            ->GetComponent<Engine::Button>()
            ->Clicked();
    };
    click();
    EXPECT_TRUE(Sources().empty());
    Boot<SoundOfferingManager>();
    click();
    EXPECT_EQ(Sources().size(), 1u);
}

using SceneComponentsTest = RuntimeTest;

TEST_F(SceneComponentsTest, TheLastHandleActivatesADisabledObject) {
    const auto disabler = Spawn<GameObjectDisabler>();
    const auto first = disabler->Disable();
    const auto second = disabler->Disable();
    first->Dispose();
    // A second Dispose() of one handle throws and must not count as the release of the other, so
    // the object stays inactive.
    EXPECT_THROW(first->Dispose(), InvalidOperationError);
    EXPECT_FALSE(disabler->GetGameObject().ActiveSelf());
    second->Dispose();
    EXPECT_TRUE(disabler->GetGameObject().ActiveSelf());
}

// The first canvas scales by 2 and holds a box scaled by 0.5, the second is drawn through a
// camera; the same pixel values must hold on both.
TEST_F(SceneComponentsTest, RectTransformsArePlacedInScreenPixelsOnAnyCanvas) {
    using namespace RectTransformExtensions;
    const auto root = Build(R"({"children": [{"name": "Eye", "Camera": {}},
        {"name": "Overlay", "rect": {}, "Canvas": {"scaleFactor": 2}, "children": [{"name": "Box", "scale": 0.5}]},
        {"name": "Seen", "rect": {}, "Canvas": {"mode": "Camera", "camera": "Eye"}, "children": [{"name": "Box"}]}]})");
    RunFrames();
    for (const char* name : {"Overlay", "Seen"}) {
        SCOPED_TRACE(name);
        const auto canvas = root->FindChild(name)->GetComponent<Engine::Canvas>();
        auto& box = *root->FindChild(name)->FindChild("Box")->GetComponent<Engine::RectTransform>();
        const Rect whole = GetScreenRectangle(*canvas->GetGameObject().GetComponent<Engine::RectTransform>(), canvas);
        EXPECT_LT(glm::distance(whole.Min(), Vector2()) + glm::distance(whole.Max(), Engine::Screen::Size()), 0.5f);
        SetScreenRectangle(box, canvas, {100, 200, 300, 400});
        // The rectangle runs from (100, 200) to (400, 600). Points outside it are held at its
        // edge: x = 2 gives 400 and y = -1 gives 200.
        EXPECT_LT(glm::distance(GetScreenPosition(box, canvas, {2, -1}), Vector2(400, 200)), 0.5f);
        // The box keeps its size of 300 by 400. With its top left at (50, 900), corner 3, the
        // bottom right, lies at (50 + 300, 900 - 400).
        SetScreenPosition(box, canvas, {50, 900}, Alignment::TopLeft);
        EXPECT_LT(glm::distance(GetScreenCorners(box, canvas)[3], Vector2(350, 500)), 0.5f);
    }
}

}
}
