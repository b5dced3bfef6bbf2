/*
 * Turns changes of toggles, sliders, switches and text entries, and presses on links, into node
 * values and events. Where there is a new value it is stored or shown before the events are
 * raised, so a listener that reads the node finds the new state. The text entry and the link refer
 * to label nodes, and these references are remapped when a copy is made from a template.
 */
#include "framework/ui/binding/nodes/input_nodes.h"

#include "base/reflection.h"
#include "base/text.h"
#include "framework/ui/binding/nodes/text_nodes.h"
#include "framework/ui/binding/reference_map.h"
#include "framework/ui/binding/ui_notifications.h"
#include "framework/ui/binding/value_nodes.h"
#include "platform/device.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageNodeInput);
REGISTER_TYPE(UiDataStorageNodeToggle);
REGISTER_TYPE(UiDataStorageNodeToggleGroup);
REGISTER_TYPE(UiDataStorageNodeSlider);
REGISTER_TYPE(UiDataStorageNodeSwitch);
REGISTER_TYPE(UiDataStorageNodeTextEntryButton);
REGISTER_TYPE(UiDataStorageNodeUrlButton);

void UiDataStorageNodeInput::Describe(Reflect<UiDataStorageNodeInput>& type) {
    type.Field("stringValue", &UiDataStorageNodeInput::stringValue);
    type.Field("contentType", &UiDataStorageNodeInput::contentType);
    type.Field("characterLimitValue", &UiDataStorageNodeInput::characterLimitValue);
    type.Field("lineLimitValue", &UiDataStorageNodeInput::lineLimitValue);
    type.Field("hideInputValue", &UiDataStorageNodeInput::hideInputValue);
    type.Field("canEdit", &UiDataStorageNodeInput::canEdit);
}

void UiDataStorageNodeToggle::Describe(Reflect<UiDataStorageNodeToggle>& type) {
    type.Field("ticked", &UiDataStorageNodeToggle::ticked);
}

void UiDataStorageNodeToggle::OnTickedChanged(bool value) {
    ticked.SetValue(value);
    // A handler takes the place of the notification, so adding the first one silences whoever
    // learns of this toggle through the manager.
    if (tickedAction.HasHandlers()) {
        tickedAction(value);
    } else {
        GetManager()->Trigger(UiToggleNotification(this, value));
    }
}

void UiDataStorageNodeToggleGroup::Describe(Reflect<UiDataStorageNodeToggleGroup>& type) {
    type.Field("allowSwitchOff", &UiDataStorageNodeToggleGroup::allowSwitchOff);
}

void UiDataStorageNodeSlider::Describe(Reflect<UiDataStorageNodeSlider>& type) {
    type.Field("pressEnabled", &UiDataStorageNodeSlider::pressEnabled);
    type.Field("maximumValue", &UiDataStorageNodeSlider::maximumValue);
    type.Field("minimumValue", &UiDataStorageNodeSlider::minimumValue);
    type.Field("value", &UiDataStorageNodeSlider::value);
}

// The value is neither clamped to the minimum and maximum nor compared with the old one, so the
// event is raised even when nothing changed.
void UiDataStorageNodeSlider::OnSliderChanged(float newValue) {
    value.SetValue(newValue);
    valueChangedAction(newValue);
}

void UiDataStorageNodeSwitch::Describe(Reflect<UiDataStorageNodeSwitch>& type) {
    type.Field("state", &UiDataStorageNodeSwitch::state);
    type.Field("defaultState", &UiDataStorageNodeSwitch::defaultState);
}

void UiDataStorageNodeSwitch::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNodeInteractable::OnInitialise(original);
    // Replaces whatever the state held before, and gives OnPressed an assigned value to flip.
    state.SetValue(defaultState);
}

// With the state at false, a press makes it true and all three events then see true. The pointer
// event may be null, as it is by default.
void UiDataStorageNodeSwitch::OnPressed(const Engine::PointerEvent* data) {
    state.SetValue(!state.Value());
    toggledAction();
    toggledActionShared(*this);
    toggledActionWithData(data);
}

// Removes the handlers of everyone who added one, not just those of the caller.
void UiDataStorageNodeSwitch::ClearPressedActionList() {
    toggledAction.Clear();
    toggledActionShared.Clear();
    toggledActionWithData.Clear();
}

void UiDataStorageNodeTextEntryButton::Describe(Reflect<UiDataStorageNodeTextEntryButton>& type) {
    // Show uses both labels without a null check, so they are made when the data leaves them out.
    type.Field("unsetText", &UiDataStorageNodeTextEntryButton::unsetText).MadeWhenAbsent();
    type.Field("displayText", &UiDataStorageNodeTextEntryButton::displayText).MadeWhenAbsent();
}

void UiDataStorageNodeTextEntryButton::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNodeInteractable::OnInitialise(original);
    Show({});
}

void UiDataStorageNodeTextEntryButton::OnChanged(const std::string& text) {
    Show(text);
    changedAction();
    changedActionShared(*this);
    changedActionWithValue(text);
}

// Empty text brings the placeholder back: after "abc" is typed and then erased, the label shows
// the unset text again, while the events of OnChanged still carry the empty string.
void UiDataStorageNodeTextEntryButton::Show(const std::string& text) {
    displayText->text.SetValue(text.empty() ? unsetText->AssignedText() : text);
}

void UiDataStorageNodeTextEntryButton::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNodeInteractable::RemapReferences(referenceMap);
    // Remapped before the display label, because Show reads the placeholder from it.
    referenceMap.TryRemap(unsetText);
    // A copy initialises while it still refers to its template's label, so its own has no placeholder yet.
    if (referenceMap.TryRemap(displayText)) Show({});
}

void UiDataStorageNodeUrlButton::Describe(Reflect<UiDataStorageNodeUrlButton>& type) {
    type.Field("displayText", &UiDataStorageNodeUrlButton::displayText);
    type.Field("titleText", &UiDataStorageNodeUrlButton::titleText);
    type.Field("openUrl", &UiDataStorageNodeUrlButton::openUrl);
    type.Field("url", &UiDataStorageNodeUrlButton::url);
}

std::string UiDataStorageNodeUrlButton::Title() const {
    return titleText && titleText->Assigned() ? titleText->AssignedText() : url;
}

std::string UiDataStorageNodeUrlButton::FormattedText() const {
    const std::string text = displayText && displayText->Assigned() ? displayText->AssignedText() : "";
    // The plain address is the result until every placeholder has been dealt with, so an empty
    // display text or an exception on the way still yields a usable link.
    std::string formatted = url;
    if (text.empty()) return formatted;

    // The placeholders are those of the text as written; each found one is replaced wherever it stands by then.
    CatchAndReport("Link text", [&] {
        // The matches point into the original text, so that must stay unchanged and the replacing
        // is done on a copy. With the title "Help {url}", the text "{title} ({url})" first becomes
        // "Help {url} ({url})" and then has both addresses filled in. In "{url}: {title}" the
        // address comes first, so the one inside the title stays as written. Other names in braces
        // are left alone.
        std::string replaced = text;
        for (auto match = std::sregex_iterator(text.begin(), text.end(), regex); match != std::sregex_iterator();
             ++match) {
            const std::string name = (*match)[1];
            if (name == "url") replaced = Replace(replaced, match->str(), url);
            if (name == "title") replaced = Replace(replaced, match->str(), Title());
        }
        formatted = std::move(replaced);
    });
    return formatted;
}

void UiDataStorageNodeUrlButton::OnPressed(const Engine::PointerEvent*) {
    pressedAction();
    pressedActionShared(*this);
    pressedActionWithData(url);
    // Read after the events, so a handler can still change the flag or the address for this very
    // press.
    if (openUrl) Engine::Service<Platform::Launcher>().OpenUrl(url);
}

// No text needs refreshing here, since Title and FormattedText read the labels anew on each call.
void UiDataStorageNodeUrlButton::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNodeInteractable::RemapReferences(referenceMap);
    referenceMap.TryRemap(displayText);
    referenceMap.TryRemap(titleText);
}

}
