#pragma once

#include <regex>

#include "framework/ui/binding/nodes/button_nodes.h"

namespace Zelvoran::Ui {

class UiDataStorageNodeLocalisationValue;
class UiDataStorageNodeRawText;

/// A text field.
class UiDataStorageNodeInput : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeInput>& type);

    using ContentType = InputContentType;

    StringValue stringValue;
    InputContentTypeValue contentType;
    IntegerValue characterLimitValue;
    IntegerValue lineLimitValue;
    BooleanValue hideInputValue;
    BooleanValue canEdit;
    Event<const std::string&> StringValueHasChanged;
    Event<const std::string&> InputHasCompleted;

    /// Asks for the focus.
    void Select() { selected = true; }
    bool AcquireSelected() { return std::exchange(selected, false); }

    void OnChanged(const std::string& text) { StringValueHasChanged(text); }
    void OnComplete(const std::string& text) { InputHasCompleted(text); }

private:
    bool selected = false;
};

class UiDataStorageNodeToggle : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeToggle>& type);

    BooleanValue ticked;
    Event<bool> tickedAction;

    /// Posts a `UiToggleNotification` when there is no handler.
    void OnTickedChanged(bool value);
};

class UiDataStorageNodeToggleGroup : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeToggleGroup>& type);

    BooleanValue allowSwitchOff;
};

class UiDataStorageNodeSlider : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeSlider>& type);

    BooleanValue pressEnabled;
    FloatValue maximumValue;
    FloatValue minimumValue;
    FloatValue value;
    Event<float> valueChangedAction;

    void OnSliderChanged(float newValue);
};

/// A button that flips between on and off, without sound or haptics.
class UiDataStorageNodeSwitch : public UiDataStorageNodeInteractable {
public:
    static void Describe(Reflect<UiDataStorageNodeSwitch>& type);

    BooleanValue state;
    Event<> toggledAction;
    Event<UiDataStorageNodeSwitch&> toggledActionShared;
    Event<const Engine::PointerEvent*> toggledActionWithData;

    bool DefaultState() const { return defaultState; }
    void ClearPressedActionList();
    void ClearAllActions() { ClearPressedActionList(); }

    virtual void OnPressed(const Engine::PointerEvent* data = nullptr);
    void OnInitialise(const Ref<UiDataStorageNode>& original) override;

private:
    bool defaultState = false;
};

/// A button that shows what was typed on the keyboard that its populator opens, or else a placeholder.
class UiDataStorageNodeTextEntryButton : public UiDataStorageNodeInteractable {
public:
    static void Describe(Reflect<UiDataStorageNodeTextEntryButton>& type);

    Event<> changedAction;
    Event<UiDataStorageNodeTextEntryButton&> changedActionShared;
    Event<const std::string&> changedActionWithValue;
    Shared<UiDataStorageNodeLocalisationValue> unsetText;
    Shared<UiDataStorageNodeRawText> displayText;

    virtual void OnPressed(const Engine::PointerEvent* /*data*/ = nullptr) {}
    virtual void OnChanged(const std::string& text);
    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void RemapReferences(const ReferenceMap& referenceMap) override;

private:
    void Show(const std::string& text);
};

/// A link to a web address.
class UiDataStorageNodeUrlButton : public UiDataStorageNodeInteractable {
public:
    static void Describe(Reflect<UiDataStorageNodeUrlButton>& type);

    Event<> pressedAction;
    Event<UiDataStorageNodeUrlButton&> pressedActionShared;
    /// With the address.
    Event<const std::string&> pressedActionWithData;
    Shared<UiDataStorageNodeLocalisationValue> displayText;
    Shared<UiDataStorageNodeLocalisationValue> titleText;
    /// Whether a press also hands the address to the system.
    bool openUrl = false;
    std::string url;

    const std::string& Url() const { return url; }
    /// Both fall back to the address. The display text may hold "{url}" and "{title}".
    std::string Title() const;
    std::string FormattedText() const;

    virtual void OnPressed(const Engine::PointerEvent* data = nullptr);
    void RemapReferences(const ReferenceMap& referenceMap) override;

private:
    /// Every "{name}" of the display text on one line; only "url" and "title" are filled.
    std::regex regex{R"(\{(.*?)\})"};
};

}
