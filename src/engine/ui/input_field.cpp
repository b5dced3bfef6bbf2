/*
 * Edits text through an on-screen keyboard that the field holds only while it is being edited, so
 * a non-null `keyboard` marks an edit in progress. Focus opens the keyboard and gives it Filter,
 * which judges typed characters by content type. OnFrame copies the keyboard's text back through
 * SetText, which tells the listeners of changes, and Unfocus takes the final text and announces
 * the end of the edit.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "base/culture.h"
#include "base/reflection.h"
#include "base/utf8.h"
#include "engine/text/rich_label.h"

namespace Engine {
namespace {

bool IsAmong(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }
bool IsAsciiDigit(char32_t character) { return character >= U'0' && character <= U'9'; }
bool IsAsciiLetterOrDigit(char32_t character) {
    return character < 128 && (IsLetter(character) || IsAsciiDigit(character));
}

// Judges one character by where it would land. With "-5" and the caret at 0 nothing fits, since it
// would precede the sign; "1.5" refuses a second point or comma.
bool FitsNumber(const std::u32string& text, size_t caret, char32_t typed, bool allowsPoint) {
    if (caret == 0 && text.starts_with(U'-')) return false;
    if (typed == U'-') return caret == 0;
    if (IsAmong(typed, U".,")) return allowsPoint && text.find_first_of(U".,") == text.npos;
    return IsAsciiDigit(typed);
}

/// Letters, with single joining marks between them, and a capital at the start of each word.
char32_t ForName(char32_t before, char32_t typed) {
    if (IsAmong(typed, U" '-")) return IsLetter(before) ? typed : 0;
    if (!IsLetter(typed)) return 0;
    // Filter passes a space as `before` at the start of the text, so the first letter is
    // capitalised too. A letter after an apostrophe or hyphen stays as typed.
    if (before != U' ') return typed;
    return ToCodePoints(ToUpper(FromCodePoints({&typed, 1}))).front();
}

bool FitsEmailAddress(const std::u32string& text, char32_t before, char32_t typed) {
    if (typed == U'@') return !IsAmong(U'@', text);
    if (typed == U'.') return before != U'.';
    return IsAsciiLetterOrDigit(typed) || IsAmong(typed, U"!#$%&'*+-/=?^_`{|}~");
}

}

REGISTER_TYPE(Engine::InputField);

void InputField::Describe(Reflect<InputField>& type) {
    type.Field("text", &InputField::text);
    type.Field("contentType", &InputField::contentType);
    type.Field("characterLimit", &InputField::characterLimit);
    type.Field("lineLimit", &InputField::lineLimit);
    type.Field("hideDeviceInput", &InputField::hideDeviceInput);
    type.Field("label", &InputField::label);
    type.Field("placeholder", &InputField::placeholder);
    type.Field("onChange", &InputField::onChange);
    type.Field("onEndEdit", &InputField::onEndEdit);
    type.Shorthand(SingleListenerShorthand("onChange"));
    type.Shorthand(SingleListenerShorthand("onEndEdit"));
}

void InputField::SetText(const std::string& value) {
    if (!Assign(text, value)) return;
    // Text that came from the keyboard is already equal and is not written back.
    if (keyboard && keyboard->Text() != text) keyboard->SetText(text);
    ShowText();
    CallListeners(onChange, text);
    ValueChanged(text);
}

void InputField::SetContentType(ContentType value) {
    if (Assign(contentType, value)) ShowText();
}

void InputField::SetCharacterLimit(int value) {
    if (Assign(characterLimit, std::max(value, 0)) && keyboard) keyboard->SetCharacterLimit(characterLimit);
}

void InputField::Focus() {
    if (keyboard || !IsActiveAndEnabled() || !IsInteractable()) return;
    Select();
    keyboard = OnScreenKeyboard::Open({.text = text,
                                       .autocorrect = contentType == ContentType::Autocorrected,
                                       .multiline = IsMultiline(),
                                       .secure = IsSecret(),
                                       .characterLimit = characterLimit,
                                       .hideInput = hideDeviceInput});
    keyboard->filter = Bind(this, &InputField::Filter);
    ShowText();
}

void InputField::Unfocus() {
    // The field lets go of the keyboard first, so a listener that calls back into Unfocus finds
    // none and the end is announced once for each edit.
    const Shared<OnScreenKeyboard> closing = std::exchange(keyboard, nullptr);
    if (!closing) return;
    closing->Close(OnScreenKeyboard::Status::LostFocus);
    SetText(closing->Text());
    // SetText skips the refresh when the text is unchanged, yet the label must still leave the
    // keyboard's display text and the placeholder may have to return.
    ShowText();
    CallListeners(onEndEdit, text);
    EditEnded(text);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (AcceptsInput(event)) Focus();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    Unfocus();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Typed markup then shows as plain characters.
    if (label) label->SetRichText(false);
    ShowText();
}

void InputField::OnDisable() {
    Unfocus();
    Selectable::OnDisable();
}

void InputField::OnFrame() {
    if (!keyboard) return;
    if (keyboard->GetStatus() != OnScreenKeyboard::Status::Visible || !IsInteractable()) return Unfocus();
    SetText(keyboard->Text());
    // Picks up display changes that leave the text itself equal.
    ShowText();
}

bool InputField::IsMultiline() const {
    return lineLimit != 1 && (contentType == ContentType::Standard || contentType == ContentType::Autocorrected ||
                              contentType == ContentType::Custom);
}

// Returns the character to insert, which may differ from the typed one, or 0 to refuse it.
char32_t InputField::Filter(const std::u32string& current, size_t caret, char32_t typed) const {
    const auto when = [typed](bool fits) { return fits ? typed : 0; };
    // With a limit of 3, a text holding one line break takes another (1 + 1 < 3), and one holding
    // two refuses. Zero or less means no limit.
    if (typed == U'\n') return when(lineLimit <= 0 || std::ranges::count(current, U'\n') + 1 < lineLimit);
    const char32_t before = caret > 0 ? current[caret - 1] : U' ';
    switch (contentType) {
        case ContentType::IntegerNumber: return when(FitsNumber(current, caret, typed, false));
        case ContentType::DecimalNumber: return when(FitsNumber(current, caret, typed, true));
        case ContentType::Alphanumeric: return when(IsAsciiLetterOrDigit(typed));
        case ContentType::Name: return ForName(before, typed);
        case ContentType::EmailAddress: return when(FitsEmailAddress(current, before, typed));
        case ContentType::Pin: return when(IsAsciiDigit(typed));
        default: return typed;
    }
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetEnabled(text.empty() && !keyboard);
    if (!label) return;
    if (keyboard) {
        label->SetText(keyboard->DisplayText());
    } else if (IsSecret()) {
        // One mark for each code point, not each byte, so "é" shows a single mark.
        label->SetText(FromCodePoints(std::u32string(CountCodePoints(text), OnScreenKeyboard::secretMark)));
    } else {
        label->SetText(text);
    }
}

}
