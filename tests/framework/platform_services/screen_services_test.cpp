/*
 * Checks screen measurement, the single on-screen keyboard and the writing of screenshots on a
 * platform whose values the tests set. A test boots the manager it needs, calls it and runs frames
 * by hand. Callbacks write into one shared list, so a comparison at the end shows which ran and in
 * what order. Closing a keyboard and hearing of it are separate steps, with frames in between.
 */
#include "engine/input/screen.h"
#include "framework/content/io/file.h"
#include "framework/foundation/device/device_helper.h"
#include "framework/foundation/device/keyboard_manager.h"
#include "framework/foundation/device/screen_capture_manager.h"
#include "support/framework/framework_test.h"

#include <thread>

namespace Testing {
namespace {

using namespace Zelvoran;
using Engine::OnScreenKeyboard;
using testing::ElementsAre;

class ScreenServicesTest : public FrameworkTest {
public:
    // Uses one name as the opening text and in the cancel entry, so the list tells an answer
    // ("last") from a cancelled request ("first cancelled"). Returns whether the manager accepted
    // the request.
    bool AskForText(const std::string& name) {
        return GetManager<KeyboardManager>()->OpenKeyboard(
            name, [this](const std::string& text) { heard.push_back(text); },
            [this, name] { heard.push_back(name + " cancelled"); });
    }

    std::vector<std::string> heard;
};

TEST_F(ScreenServicesTest, MeasuresTheScreenWithAndWithoutADensity) {
    using Helper::DeviceHelper;
    using Helper::ScreenSizeHelper;
    Engine::Screen::SetSize(2000, 1500);
    platform.device.dpi = 250;
    // The diagonal of 2000 by 1500 is 2500 pixels, and 2500 / 250 gives 10 inches.
    EXPECT_EQ(DeviceHelper::Data().At("ScreenSize"), DeviceHelper::Fact(10.0f));
    EXPECT_TRUE(DeviceHelper::IsTablet());
    EXPECT_EQ(ScreenSizeHelper::CurrentAspectRatio(), ScreenSizeHelper::AspectRatio::FourByThree);
    // A density of 0 can't be divided by, so a fallback answers: 2500 pixels come out as 5.5
    // inches, and the same screen no longer counts as a tablet.
    platform.device.dpi = 0;
    EXPECT_FALSE(DeviceHelper::IsTablet());
    EXPECT_FLOAT_EQ(ScreenSizeHelper::ConvertPixelsToInches(2500), 5.5f);
}

TEST_F(ScreenServicesTest, OneKeyboardIsOpenAtATimeHoweverTheLastOneEnded) {
    Boot<KeyboardManager>();
    EXPECT_TRUE(AskForText("first"));
    // A refused request has its cancel callback run, which is why "second cancelled" stands ahead
    // of "first cancelled" in the list.
    EXPECT_FALSE(AskForText("second"));
    OnScreenKeyboard::Current()->Close(OnScreenKeyboard::Status::Cancelled);
    RunFrames(2);
    EXPECT_TRUE(AskForText("forgotten"));
    // Finished gives the keyboard up without running either callback, so "forgotten" shows in the
    // list in neither form, yet the next request is accepted.
    GetManager<KeyboardManager>()->Finished();
    RunFrames(2);
    EXPECT_TRUE(AskForText("last"));
    OnScreenKeyboard::Current()->Close();
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("second cancelled", "first cancelled", "last"));
}

TEST_F(ScreenServicesTest, AKeyboardOpenedByTheLastOnesCallbackIsKeptAndAnswers) {
    Boot<KeyboardManager>();
    const Ref<KeyboardManager> keyboards = GetManager<KeyboardManager>();
    keyboards->OpenKeyboard("name",
                            [&](const std::string& text) {
                                heard.push_back(text);
                                // Frees the manager from inside its own callback, so the nested
                                // request finds it unoccupied. Once the callback returns, the
                                // manager must not drop the keyboard opened here; the second Close
                                // shows that it still answers.
                                keyboards->Finished();
                                EXPECT_TRUE(AskForText("surname"));
                            },
                            {});
    OnScreenKeyboard::Current()->Close();
    RunFrames(2);
    OnScreenKeyboard::Current()->Close();
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("name", "surname"));
}

TEST_F(ScreenServicesTest, AThrowingCallbackRunsOnceAndFreesTheKeyboard) {
    Boot<KeyboardManager>();
    int calls = 0;
    GetManager<KeyboardManager>()->OpenKeyboard("name",
                                                [&](const std::string&) {
                                                    ++calls;
                                                    throw InvalidOperationError("The panel is gone");
                                                },
                                                {});
    OnScreenKeyboard::Current()->Close();
    // A callback kept after its throw would run again in these frames and raise the count above 1.
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TakeCaughtErrors().size(), 1);
    EXPECT_TRUE(AskForText("next"));
}

TEST_F(ScreenServicesTest, EachKeyboardRequestGivesItsOwnArgumentsAndTheDefaultsForTheRest) {
    Boot<KeyboardManager>();
    const Ref<KeyboardManager> keyboards = GetManager<KeyboardManager>();
    using Layout = Engine::KeyboardLayout;
    keyboards->OpenKeyboard("pin", Layout::NumberPad, false, {}, {});
    Engine::KeyboardOptions options = OnScreenKeyboard::Current()->Options();
    EXPECT_EQ(std::tuple(options.text, options.layout, options.autocorrect, options.multiline, options.secure),
              std::tuple("pin", Layout::NumberPad, false, false, false));
    keyboards->Finished();
    OnScreenKeyboard::Current()->Close();
    keyboards->OpenKeyboard("note", Layout::Url, true, true, true, true, {}, {});
    options = OnScreenKeyboard::Current()->Options();
    EXPECT_EQ(std::tuple(options.layout, options.multiline, options.secure, options.alert),
              std::tuple(Layout::Url, true, true, true));
}

TEST_F(ScreenServicesTest, ScreenshotsAreWrittenInOrderEvenAfterAFailure) {
    Engine::Screen::SetSize(8, 8);
    Boot<ScreenCaptureManager>();
    // A folder now sits at the path where the file of "blocked" would go, which makes that write
    // fail.
    Io::Directory::EnsureExists(ScreenCaptureManager::GetFilePath("blocked").AppendRelativePath("by a folder"));
    for (const char* name : {"blocked", "second", "third"}) {
        GetManager<ScreenCaptureManager>()->CaptureScreenshot(
            name, [this](const Io::SystemPath& path) { heard.push_back(path.GetFilename()); },
            [this] { heard.push_back("failed"); });
    }
    // A failed capture counts towards the three entries too, and the sleep gives the writing some
    // real time between checks.
    RunUntil(100s, [&] {
        std::this_thread::sleep_for(1ms);
        return heard.size() == 3;
    });
    EXPECT_THAT(heard, ElementsAre("failed", "second.png", "third.png"));
    EXPECT_TRUE(Io::File::Exists(ScreenCaptureManager::GetFilePath("third")));
    TakeCaughtErrors();
}

}
}
