/*
 * Runs one on-screen keyboard request at a time and reports its end through one of two callbacks.
 * The public overloads pack their arguments into `KeyboardOptions` and meet in the private
 * `OpenKeyboard`, which keeps the keyboard and registers for updates. `OnUpdate` then polls the
 * status each frame until it is done or cancelled, calls back and forgets the keyboard.
 * `isCallingBack` tells the other methods that they run inside that callback, where the
 * registration is settled by what `OnUpdate` returns.
 */
#include "framework/foundation/device/keyboard_manager.h"

REGISTER_TYPE(Zelvoran::KeyboardManager);

namespace Zelvoran {

// A set `keyboard` marks the manager as busy. A refused request has its own `cancelledAction` run
// before this returns, and the open request and its callbacks are left untouched.
bool KeyboardManager::OpenKeyboard(Engine::KeyboardOptions options, Action<const std::string&> completionAction,
                                   Action<> cancelledAction) {
    if (keyboard) {
        if (cancelledAction) cancelledAction();
        return false;
    }
    keyboard = Engine::OnScreenKeyboard::Open(std::move(options));
    onComplete = std::move(completionAction);
    onCancelled = std::move(cancelledAction);
    // Inside a callback the registration of the closing keyboard is still live and is carried
    // over, so registering again would double it.
    if (!isCallingBack) RegisterForUpdate(UpdateType::Update);
    return true;
}

// The `KeyboardOptions` argument selects the private overload, so every public form passes the
// same check for an open keyboard.
bool KeyboardManager::OpenKeyboard(std::string text, Action<const std::string&> completionAction,
                                   Action<> cancelledAction) {
    return OpenKeyboard(Engine::KeyboardOptions{.text = std::move(text)}, std::move(completionAction),
                        std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(std::string text, Engine::KeyboardLayout keyboardType,
                                   Action<const std::string&> completionAction, Action<> cancelledAction) {
    return OpenKeyboard(Engine::KeyboardOptions{.text = std::move(text), .layout = keyboardType},
                        std::move(completionAction), std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(std::string text, Engine::KeyboardLayout keyboardType, bool autocorrection,
                                   Action<const std::string&> completionAction, Action<> cancelledAction) {
    return OpenKeyboard(
        Engine::KeyboardOptions{.text = std::move(text), .layout = keyboardType, .autocorrect = autocorrection},
        std::move(completionAction), std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(std::string text, Engine::KeyboardLayout keyboardType, bool autocorrection,
                                   bool multiline, Action<const std::string&> completionAction,
                                   Action<> cancelledAction) {
    return OpenKeyboard(
        Engine::KeyboardOptions{
            .text = std::move(text), .layout = keyboardType, .autocorrect = autocorrection, .multiline = multiline},
        std::move(completionAction), std::move(cancelledAction));
}

bool KeyboardManager::OpenKeyboard(std::string text, Engine::KeyboardLayout keyboardType, bool autocorrection,
                                   bool multiline, bool secure, Action<const std::string&> completionAction,
                                   Action<> cancelledAction) {
    return OpenKeyboard(Engine::KeyboardOptions{.text = std::move(text),
                                                .layout = keyboardType,
                                                .autocorrect = autocorrection,
                                                .multiline = multiline,
                                                .secure = secure},
                        std::move(completionAction), std::move(cancelledAction));
}

// The only overload that sets all six options. The two neighbouring flags `secure` and `alert` are
// both plain bools, so a swapped pair would still compile.
bool KeyboardManager::OpenKeyboard(std::string text, Engine::KeyboardLayout keyboardType, bool autocorrection,
                                   bool multiline, bool secure, bool alert, Action<const std::string&> completionAction,
                                   Action<> cancelledAction) {
    return OpenKeyboard(Engine::KeyboardOptions{.text = std::move(text),
                                                .layout = keyboardType,
                                                .autocorrect = autocorrection,
                                                .multiline = multiline,
                                                .secure = secure,
                                                .alert = alert},
                        std::move(completionAction), std::move(cancelledAction));
}

// Does nothing when no keyboard is open, and answers true either way. The stored callbacks stay
// behind, but nothing calls them without a keyboard, and the next request overwrites them.
bool KeyboardManager::Finished() {
    // The per-frame check stops with it, or it would go on reading a keyboard that is forgotten.
    if (std::exchange(keyboard, nullptr) && !isCallingBack) UnregisterForUpdate(UpdateType::Update);
    return true;
}

UpdateState KeyboardManager::OnUpdate() {
    using Status = Engine::OnScreenKeyboard::Status;
    // A second owner, so the object outlives a callback that calls `Finished`. It also keeps the
    // address from being reused, which the comparison with `keyboard` below relies on.
    const Shared<Engine::OnScreenKeyboard> closing = keyboard;
    const Status status = closing->GetStatus();
    // Any other status leaves the request open and is looked at again in the next update.
    if (status != Status::Done && status != Status::Cancelled) return UpdateState::Updating;

    // Taken before the call and caught around it: a callback that throws would otherwise keep the keyboard open and
    // run again every frame.
    const auto complete = std::exchange(onComplete, nullptr);
    // Both are taken, though at most one runs, so that callbacks set by a request opened from
    // inside the callback are not overwritten afterwards.
    const auto cancel = std::exchange(onCancelled, nullptr);
    isCallingBack = true;
    CatchAndReport("Keyboard callback", [&] {
        if (status == Status::Done && complete) complete(closing->Text());
        if (status == Status::Cancelled && cancel) cancel();
    });
    // A callback that called `Finished` may have opened the next keyboard, which takes over this registration.
    if (keyboard == closing) Finished();
    // Lowered only after `Finished`, which would otherwise unregister here as well as through the
    // result below. If the callback forgot this keyboard and opened another, `keyboard` is set and
    // updating goes on; if not, it is null and updating ends.
    isCallingBack = false;
    return keyboard ? UpdateState::Updating : UpdateState::Finished;
}

}
