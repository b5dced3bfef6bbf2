#pragma once

#include "engine/input/on_screen_keyboard.h"
#include "engine/ui/input_content_type.h"
#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

namespace Engine {

class RichLabel;

/// A text that the player edits through the on-screen keyboard.
class InputField : public Selectable, public IPointerClickHandler {
public:
    using ContentType = InputContentType;

    static void Describe(Reflect<InputField>& type);

    /// Raised for a different text, also one set from code.
    Event<const std::string&> ValueChanged;
    /// Raised when the focus goes, for whatever reason.
    Event<const std::string&> EditEnded;

    const std::string& Text() const { return text; }
    void SetText(const std::string& value);
    ContentType GetContentType() const { return contentType; }
    void SetContentType(ContentType value);
    /// These limit typing; 0 is no limit. Only the first two content types and `Custom` can have several lines.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value);
    int LineLimit() const { return lineLimit; }
    void SetLineLimit(int value) { lineLimit = value; }
    /// Whether the keyboard's own text box stays away.
    bool HideDeviceInput() const { return hideDeviceInput; }
    void SetHideDeviceInput(bool value) { hideDeviceInput = value; }

    bool IsFocused() const { return static_cast<bool>(keyboard); }
    /// Opens the keyboard, if the field is enabled and interactable.
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent& event) override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    bool IsSecret() const { return contentType == ContentType::Password || contentType == ContentType::Pin; }
    bool IsMultiline() const;
    char32_t Filter(const std::u32string& current, size_t caret, char32_t typed) const;
    void ShowText();

    std::string text;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    int lineLimit = 1;
    bool hideDeviceInput = true;
    Ref<RichLabel> label;
    /// Shown while there is neither text nor focus.
    Ref<Graphic> placeholder;
    std::vector<Listener> onChange;
    std::vector<Listener> onEndEdit;
    Shared<OnScreenKeyboard> keyboard;
};

}
