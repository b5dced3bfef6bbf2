#include "engine/input/on_screen_keyboard.h"

#include "base/utf8.h"
#include "engine/scene/runtime.h"

namespace Engine {
namespace {

struct OpenKeyboard {
    Shared<OnScreenKeyboard> keyboard;
};

bool Offers(KeyboardLayout layout, char32_t character) {
    const auto isAmong = [&](std::u32string_view set) { return set.find(character) != set.npos; };
    switch (layout) {
        case KeyboardLayout::NumberPad: return isAmong(U"0123456789");
        case KeyboardLayout::DecimalPad: return isAmong(U"0123456789.,");
        case KeyboardLayout::PhonePad: return isAmong(U"0123456789+*#");
        case KeyboardLayout::Ascii: return character < 128;
        default: return true;
    }
}

}

Shared<OnScreenKeyboard> OnScreenKeyboard::Open(KeyboardOptions options) {
    if (const Shared<OnScreenKeyboard> earlier = Current()) earlier->Close(Status::LostFocus);
    return Slot<OpenKeyboard>().keyboard = MakeShared<OnScreenKeyboard>(std::move(options));
}

Shared<OnScreenKeyboard> OnScreenKeyboard::Current() {
    const Shared<OnScreenKeyboard>& last = Slot<OpenKeyboard>().keyboard;
    return last && last->status == Status::Visible ? last : nullptr;
}

OnScreenKeyboard::OnScreenKeyboard(KeyboardOptions chosen) : options(std::move(chosen)) { SetText(options.text); }

std::string OnScreenKeyboard::Text() const { return FromCodePoints(text); }

std::string OnScreenKeyboard::DisplayText() const {
    std::u32string shown = options.secure ? std::u32string(text.size(), secretMark) : text;
    return FromCodePoints(shown.insert(caret, 1, U'|'));
}

void OnScreenKeyboard::SetText(std::string_view value) {
    text = ToCodePoints(options.characterLimit > 0 ? FirstCodePoints(value, options.characterLimit) : value);
    caret = text.size();
}

void OnScreenKeyboard::SetCharacterLimit(int limit) {
    options.characterLimit = limit;
    if (limit > 0 && std::ssize(text) > limit) SetText(Text());
}

void OnScreenKeyboard::Close(Status outcome) {
    if (status != Status::Visible) return;
    status = outcome;
    if (outcome == Status::Cancelled) SetText(options.text);
}

void OnScreenKeyboard::Type(const Keystroke& stroke, bool withShift) {
    if (status != Status::Visible) return;
    for (const char32_t character : ToCodePoints(stroke.text)) {
        if (character >= U' ' && Offers(options.layout, character)) Insert(character);
    }
    switch (stroke.key) {
        case Key::Return: return options.multiline && withShift ? Insert(U'\n') : Close(Status::Done);
        case Key::Escape: return Close(Status::Cancelled);
        case Key::Backspace:
            if (caret > 0) text.erase(--caret, 1);
            break;
        case Key::Delete: text.erase(caret, 1); break;
        case Key::Left: caret -= caret > 0; break;
        case Key::Right: caret += caret < text.size(); break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = text.size(); break;
        default: break;
    }
}

void OnScreenKeyboard::Insert(char32_t character) {
    if (options.characterLimit > 0 && std::ssize(text) >= options.characterLimit) return;
    if (filter) character = filter(text, caret, character);
    if (character != 0) text.insert(caret++, 1, character);
}

}
