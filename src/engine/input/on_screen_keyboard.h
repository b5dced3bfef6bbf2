#pragma once

#include <functional>
#include <string>

#include "base/handles.h"
#include "engine/input/input.h"

namespace Engine {

/// Which characters the keyboard offers.
enum class KeyboardLayout {
    Default,
    Ascii,
    NumbersAndPunctuation,
    Url,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
    Social,
    Search,
    DecimalPad,
    OneTimeCode
};
DESCRIBE_ENUM(KeyboardLayout, Default, Ascii, NumbersAndPunctuation, Url, NumberPad, PhonePad, NamePhonePad,
              EmailAddress, Social, Search, DecimalPad, OneTimeCode)

struct KeyboardOptions {
    std::string text;
    KeyboardLayout layout = KeyboardLayout::Default;
    /// Like `alert`, a hint that a real keyboard has no use for.
    bool autocorrect = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
    /// In characters; 0 for none.
    int characterLimit = 0;
    /// For a caller that shows the text itself: the keyboard's own box stays away.
    bool hideInput = false;
};

/// One opening of the on-screen keyboard, which here is a text box fed by the real one. Return finishes it (with Shift
/// it breaks a line, where that is allowed) and Escape cancels it.
class OnScreenKeyboard : public Tracked {
public:
    enum class Status { Visible, Done, Cancelled, LostFocus };

    static constexpr char32_t secretMark = U'\u2022';

    /// A keyboard that is still open loses the focus.
    static Shared<OnScreenKeyboard> Open(KeyboardOptions options = {});
    static bool AnyVisible() { return static_cast<bool>(Current()); }
    /// The open one, if any.
    static Shared<OnScreenKeyboard> Current();

    explicit OnScreenKeyboard(KeyboardOptions options);

    const KeyboardOptions& Options() const { return options; }
    Status GetStatus() const { return status; }
    std::string Text() const;
    /// Cuts it to the limit and puts the caret at its end.
    void SetText(std::string_view value);
    void SetCharacterLimit(int limit);
    /// The text as a box shows it: with a bar for the caret, and with marks for the characters of a secret.
    std::string DisplayText() const;

    /// Does nothing once closed. Cancelling brings back the text that it was opened with.
    void Close(Status outcome = Status::Done);
    void Type(const Keystroke& stroke, bool withShift = false);

    /// Gives the character to insert at `caret` in place of the typed one, or 0 to refuse it.
    std::function<char32_t(const std::u32string& text, size_t caret, char32_t typed)> filter;

private:
    void Insert(char32_t character);

    KeyboardOptions options;
    std::u32string text;
    size_t caret = 0;
    Status status = Status::Visible;
};

}
