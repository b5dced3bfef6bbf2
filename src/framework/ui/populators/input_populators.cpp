// The populators of the controls that enter a value.

#include "framework/ui/populators/input_populators.h"

#include "base/interpolation.h"
#include "base/reflection.h"
#include "engine/input/on_screen_keyboard.h"
#include "engine/text/rich_label.h"
#include "engine/ui/button.h"
#include "engine/ui/fitters.h"
#include "framework/foundation/device/sharing.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

void UiSwitchPopulator::Describe(Reflect<UiSwitchPopulator>& type) {
    DescribeNode(type, "switchData");
    type.Field("slider", &UiSwitchPopulator::slider);
    type.Field("fillFitter", &UiSwitchPopulator::fillFitter);
    type.Field("sliderOffset", &UiSwitchPopulator::sliderOffset);
    type.Field("fillRatio", &UiSwitchPopulator::fillRatio);
    type.Field("slideDuration", &UiSwitchPopulator::slideDuration);
}

void UiSwitchPopulator::Refresh() {
    UiInteractablePopulator::Refresh();
    // A duration of zero or less makes the step 1, so the knob arrives in one refresh and nothing
    // is divided by zero. At 0.25 seconds a delta of 0.05 gives a step of 0.2, which is five
    // refreshes for the whole way.
    const float step = slideDuration > 0 ? data->GetManager()->DeltaTime() / slideDuration : 1;
    sliderAlpha = Clamp01(sliderAlpha + (stateValue.Value() ? step : -step));
    // Worked out from the resting position each time, so nothing adds up over the refreshes. A
    // knob 40 wide with an offset of 1 sits 20 along at alpha 0.5.
    if (slider) slider->SetAnchoredPosition(sliderPosition + slider->SizeDelta() * sliderOffset * sliderAlpha);
    if (fillFitter) fillFitter->SetAspectRatio(Lerp(fillAspectRatio, fillRatio, sliderAlpha));
}

void UiSwitchPopulator::Initialise() {
    stateValue = {data->state, data->DefaultState()};
    if (slider) sliderPosition = slider->AnchoredPosition();
    if (fillFitter) fillAspectRatio = fillFitter->AspectRatio();
}

void UiTextEntryButtonPopulatorBase::Describe(Reflect<UiTextEntryButtonPopulatorBase>& type) {
    DescribeNode(type, "buttonData");
    type.Field("secure", &UiTextEntryButtonPopulatorBase::secure);
    type.Field("alert", &UiTextEntryButtonPopulatorBase::alert);
}

void UiTextEntryButtonPopulatorBase::OnPointerClick(const Engine::PointerEvent& event) {
    UiInteractablePopulator::OnPointerClick(event);
    // A held keyboard counts until Refresh has collected its text, so a second click cannot
    // replace it and lose the entry.
    if (keyboard || Engine::OnScreenKeyboard::AnyVisible() || !button->IsInteractable()) return;
    Engine::KeyboardOptions options{.text = CurrentText(),
                                    .layout = KeyboardType(),
                                    .autocorrect = Autocorrection(),
                                    .multiline = Multiline(),
                                    .secure = secure,
                                    .alert = alert,
                                    .characterLimit = CharacterLimit()};
    if (data->unsetText && data->unsetText->Assigned()) options.placeholder = data->unsetText->AssignedValue().Value();
    keyboard = Engine::OnScreenKeyboard::Open(std::move(options));
}

void UiTextEntryButtonPopulatorBase::Refresh() {
    using Status = Engine::OnScreenKeyboard::Status;
    UiInteractablePopulator::Refresh();
    if (!keyboard || keyboard->GetStatus() == Status::Visible) return;
    // Let go of before the node is told, so a later click can open a new keyboard and the same
    // text is not delivered twice.
    const auto closed = std::exchange(keyboard, nullptr);
    // Closed in any way but Done, it leaves the current text as it was and the node hears nothing.
    if (closed->GetStatus() != Status::Done) return;
    SetCurrentText(closed->Text());
    // Read back through CurrentText, so the node gets what the subclass kept, not the raw entry.
    data->OnChanged(CurrentText());
}

void UiTextEntryButtonPopulator::Describe(Reflect<UiTextEntryButtonPopulator>& type) {
    type.Field("autocorrection", &UiTextEntryButtonPopulator::autocorrection);
    type.Field("multiline", &UiTextEntryButtonPopulator::multiline);
    type.Field("characterLimit", &UiTextEntryButtonPopulator::characterLimit);
    type.Field("keyboardType", &UiTextEntryButtonPopulator::keyboardType);
}

void UiEmailEntryButtonPopulator::SetCurrentText(std::string text) {
    currentText = std::move(text);
    const bool isValid = Helper::EmailHelper::ValidateAddress(currentText);
    // Setup hides the image, so it can first appear once an entry has failed the check.
    if (alertImage) alertImage->SetEnabled(!isValid);
}

void UiTogglePopulator::Initialise() {
    target->ValueChanged.Add(this, [this](bool value) {
        Show(value);
        data->OnTickedChanged(value);
    });
    ticked = {data->ticked, target->IsOn()};
    // The handler above hears changes only, so the object is matched to the starting value by
    // hand.
    Show(ticked.Value());
}

void UiSliderPopulator::Initialise() {
    // All three fallbacks are read before a limit is written: with an authored value of 80 and a
    // node maximum of 50, the value's fallback is still 80.
    sliderValue = {data->value, target->Value()};
    maximumValue = {data->maximumValue, target->MaxValue()};
    minimumValue = {data->minimumValue, target->MinValue()};
    target->SetMinValue(minimumValue.Value());
    target->SetMaxValue(maximumValue.Value());
    // Only now, as a limit that moves the slider would otherwise overwrite the node's value.
    target->ValueChanged.Add(this, [this](float value) { data->OnSliderChanged(value); });
}

// The text is not written here. OnStringValueChanged does that, so a refresh for another property
// leaves what the player is typing alone.
void UiInputPopulator::Refresh() {
    target->SetContentType(contentType.Value());
    target->SetCharacterLimit(characterLimitValue.Value());
    target->SetLineLimit(lineLimitValue.Value());
    target->SetHideDeviceInput(hideInputValue.Value());
    target->SetInteractable(canEdit.Value());
    if (data->AcquireSelected()) target->Focus();
}

void UiInputPopulator::Initialise() {
    stringValue = {data->stringValue, target->Text()};
    contentType = {data->contentType, target->GetContentType()};
    characterLimitValue = {data->characterLimitValue, target->CharacterLimit()};
    lineLimitValue = {data->lineLimitValue, target->LineLimit()};
    hideInputValue = {data->hideInputValue, target->HideDeviceInput()};
    canEdit = {data->canEdit, target->Interactable()};
    // Set before the listeners are added, so the starting text does not go to the node as if it
    // had been typed.
    target->SetText(stringValue.Value());
    target->ValueChanged.Add(data.Get(), &UiDataStorageNodeInput::OnChanged);
    target->EditEnded.Add(data.Get(), &UiDataStorageNodeInput::OnComplete);
    stringValue.GetDataValue()->onChanged.Add(this, &UiInputPopulator::OnStringValueChanged);
}

void UiInputPopulator::Shutdown() {
    // This removal does not need the field, so it comes before the check; the two below do. Each
    // names the same object and method as its Add in Initialise.
    stringValue.GetDataValue()->onChanged.Remove(this, &UiInputPopulator::OnStringValueChanged);
    if (!target) return;
    target->ValueChanged.Remove(data.Get(), &UiDataStorageNodeInput::OnChanged);
    target->EditEnded.Remove(data.Get(), &UiDataStorageNodeInput::OnComplete);
}

void UiOnboardingPopulator::Describe(Reflect<UiOnboardingPopulator>& type) {
    DescribeNode(type, "onboardingData");
    type.Field("_selectedComponent", &UiOnboardingPopulator::selectedComponent);
    // Required because OnAfterLoad, Register and Initialise all use it as the fallback for the
    // node's identifier.
    type.Field("_id", &UiOnboardingPopulator::id).Required();
}

REGISTER_TYPE(UiSwitchPopulator);
REGISTER_TYPE(UiTextEntryButtonPopulator);
REGISTER_TYPE(UiEmailEntryButtonPopulator);
REGISTER_TYPE(UiUrlButtonPopulator);
REGISTER_TYPE(UiTogglePopulator);
REGISTER_TYPE(UiToggleGroupPopulator);
REGISTER_TYPE(UiSliderPopulator);
REGISTER_TYPE(UiInputPopulator);
REGISTER_TYPE(UiOnboardingPopulator);
}
