#pragma once

#include "engine/input/on_screen_keyboard.h"
#include "framework/core/manager.h"

namespace Zelvoran {

/// Asks the player for a text through the on-screen keyboard, one request at a time.
class KeyboardManager : public Manager {
public:
    /// While another request is open this one is cancelled at once, and the result is false. What an overload leaves
    /// out takes the keyboard's defaults.
    bool OpenKeyboard(std::string text, Action<const std::string&> completionAction, Action<> cancelledAction);
    bool OpenKeyboard(std::string text, Engine::KeyboardLayout keyboardType,
                      Action<const std::string&> completionAction, Action<> cancelledAction);
    bool OpenKeyboard(std::string text, Engine::KeyboardLayout keyboardType, bool autocorrection,
                      Action<const std::string&> completionAction, Action<> cancelledAction);
    bool OpenKeyboard(std::string text, Engine::KeyboardLayout keyboardType, bool autocorrection, bool multiline,
                      Action<const std::string&> completionAction, Action<> cancelledAction);
    bool OpenKeyboard(std::string text, Engine::KeyboardLayout keyboardType, bool autocorrection, bool multiline,
                      bool secure, Action<const std::string&> completionAction, Action<> cancelledAction);
    bool OpenKeyboard(std::string text, Engine::KeyboardLayout keyboardType, bool autocorrection, bool multiline,
                      bool secure, bool alert, Action<const std::string&> completionAction, Action<> cancelledAction);

    /// Forgets the open keyboard without calling back.
    bool Finished();

protected:
    UpdateState OnUpdate() override;

private:
    bool OpenKeyboard(Engine::KeyboardOptions options, Action<const std::string&> completionAction,
                      Action<> cancelledAction);

    Shared<Engine::OnScreenKeyboard> keyboard;
    Action<const std::string&> onComplete;
    Action<> onCancelled;
    bool isCallingBack = false;
};

}
