#pragma once

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "support/engine/finger.h"
#include "support/framework/framework_test.h"

namespace Zelvoran {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ServiceSaves : public SaveGameManager {
public:
    // The two notices must bracket the deletion: the first while the old contents still exist, the
    // second once they are gone.
    void Replace() {
        WillReplaceSaveGame();
        DeleteAll();
        HasReplacedSaveGame();
    }
};

/// The framework's managers over the desktop's real stand-ins.
class ServiceTest : public Testing::FrameworkTest {
public:
    ServiceTest() { Mount("content"); }

    /// As a new process would. The stand-in replaces any earlier one.
    template <class Interface, class StandIn, class... Arguments>
    Ref<StandIn> Provide(Arguments&&... arguments) {
        return platform.services.Provide<Interface>(std::make_shared<StandIn>(std::forward<Arguments>(arguments)...));
    }
    // Takes any arguments, so one note fits success, failure and removal actions alike.
    auto Note(const std::string& word) {
        return [this, word](const auto&...) { heard.push_back(word); };
    }
    std::vector<std::string> TakeHeard() {
        RunFrames(5);
        return std::exchange(heard, {});
    }
    void Click(const std::string& button) {
        // A tap needs an event system, and a bare test scene may have none.
        if (!Engine::EventSystem::Current()) Spawn<Engine::EventSystem>();
        RunFrames(2);
        Testing::Finger(*this).Tap(*Engine::FindObject(button));
    }
    /// Presses the back key, and says whether the game saw it.
    bool PressBack() {
        RunFrames(2);
        Engine::Input& input = Engine::Slot<Engine::Input>();
        input.FeedKey(Engine::Key::Escape, true);
        RunFrames(1);
        // Read while the key is still held; it is false when something else, such as an open
        // sheet, took the key first.
        const bool isSeen = input.KeyIsDown(Engine::Key::Escape);
        input.FeedKey(Engine::Key::Escape, false);
        RunFrames(1);
        return isSeen;
    }
    void LeaveAndReturn() {
        runtime->SetPaused(true);
        runtime->SetPaused(false);
        Run(1s);
    }

    std::vector<std::string> heard;
};

}
