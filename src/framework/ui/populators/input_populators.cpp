// The populators of the controls that enter a value. Only content names them.

#include "base/interpolation.h"
#include "base/reflection.h"
#include "engine/input/on_screen_keyboard.h"
#include "engine/text/rich_label.h"
#include "engine/ui/button.h"
#include "engine/ui/fitters.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/foundation/device/sharing.h"
#include "framework/ui/binding/all_nodes.h"
#include "framework/ui/binding/ui_manager.h"
#include "framework/ui/populators/onboarding_object_locator.h"
#include "framework/ui/populators/ui_interactable_populator.h"
#include "framework/ui/widgets/zelvoran_glyphra.h"
#include "framework/ui/widgets/zelvoran_image.h"

namespace Zelvoran::Ui {
namespace {

/// Slides a knob and stretches a fill on the UI clock. It always begins at off, so one that starts on slides in.
class UiSwitchPopulator : public UiInteractablePopulatorOf<UiDataStorageNodeSwitch> {
public:
    static void Describe(Reflect<UiSwitchPopulator>& type) {
        DescribeNode(type, "switchData");
        type.Field("slider", &UiSwitchPopulator::slider);
        type.Field("fillFitter", &UiSwitchPopulator::fillFitter);
        type.Field("sliderOffset", &UiSwitchPopulator::sliderOffset);
        type.Field("fillRatio", &UiSwitchPopulator::fillRatio);
        type.Field("slideDuration", &UiSwitchPopulator::slideDuration);
    }

    void Refresh() override {
        UiInteractablePopulator::Refresh();
        const float step = slideDuration > 0 ? data->GetManager()->DeltaTime() / slideDuration : 1;
        sliderAlpha = Clamp01(sliderAlpha + (stateValue.Value() ? step : -step));
        if (slider) slider->SetAnchoredPosition(sliderPosition + slider->SizeDelta() * sliderOffset * sliderAlpha);
        if (fillFitter) fillFitter->SetAspectRatio(Lerp(fillAspectRatio, fillRatio, sliderAlpha));
    }

private:
    void Initialise() override {
        stateValue = {data->state, data->DefaultState()};
        if (slider) sliderPosition = slider->AnchoredPosition();
        if (fillFitter) fillAspectRatio = fillFitter->AspectRatio();
    }

    Ref<Engine::RectTransform> slider;
    Ref<Engine::AspectRatioFitter> fillFitter;
    /// The knob's travel, in its own sizes.
    Vector2 sliderOffset;
    float fillRatio = 1;
    float slideDuration = 0.25f;

    BooleanValue stateValue;
    Vector2 sliderPosition;
    float fillAspectRatio = 0;
    float sliderAlpha = 0;
};

/// Opens the on-screen keyboard on a click, and tells the node what was typed when it is done.
class UiTextEntryButtonPopulatorBase : public UiInteractablePopulatorOf<UiDataStorageNodeTextEntryButton> {
public:
    static void Describe(Reflect<UiTextEntryButtonPopulatorBase>& type) {
        DescribeNode(type, "buttonData");
        type.Field("secure", &UiTextEntryButtonPopulatorBase::secure);
        type.Field("alert", &UiTextEntryButtonPopulatorBase::alert);
    }

    virtual bool Autocorrection() const = 0;
    virtual bool Multiline() const = 0;
    virtual int CharacterLimit() const = 0;
    virtual Engine::KeyboardLayout KeyboardType() const = 0;
    virtual const std::string& CurrentText() const = 0;
    virtual void SetCurrentText(std::string text) = 0;

    // A control that is switched off takes no text: its node would hear of a change that the player could not make.
    void OnPointerClick(const Engine::PointerEvent& event) override {
        UiInteractablePopulator::OnPointerClick(event);
        if (keyboard || Engine::OnScreenKeyboard::AnyVisible() || !button->IsInteractable()) return;
        Engine::KeyboardOptions options{.text = CurrentText(),
                                        .layout = KeyboardType(),
                                        .autocorrect = Autocorrection(),
                                        .multiline = Multiline(),
                                        .secure = secure,
                                        .alert = alert,
                                        .characterLimit = CharacterLimit()};
        if (data->unsetText && data->unsetText->Assigned())
            options.placeholder = data->unsetText->AssignedValue().Value();
        keyboard = Engine::OnScreenKeyboard::Open(std::move(options));
    }

    void Refresh() override {
        using Status = Engine::OnScreenKeyboard::Status;
        UiInteractablePopulator::Refresh();
        if (!keyboard || keyboard->GetStatus() == Status::Visible) return;
        const auto closed = std::exchange(keyboard, nullptr);
        if (closed->GetStatus() != Status::Done) return;
        SetCurrentText(closed->Text());
        data->OnChanged(CurrentText());
    }

private:
    bool secure = false;
    bool alert = false;
    Shared<Engine::OnScreenKeyboard> keyboard;
};

class UiTextEntryButtonPopulator : public UiTextEntryButtonPopulatorBase {
public:
    static void Describe(Reflect<UiTextEntryButtonPopulator>& type) {
        type.Field("autocorrection", &UiTextEntryButtonPopulator::autocorrection);
        type.Field("multiline", &UiTextEntryButtonPopulator::multiline);
        type.Field("characterLimit", &UiTextEntryButtonPopulator::characterLimit);
        type.Field("keyboardType", &UiTextEntryButtonPopulator::keyboardType);
    }

    bool Autocorrection() const override { return autocorrection; }
    bool Multiline() const override { return multiline; }
    int CharacterLimit() const override { return characterLimit; }
    Engine::KeyboardLayout KeyboardType() const override { return keyboardType; }
    const std::string& CurrentText() const override { return currentText; }
    void SetCurrentText(std::string text) override { currentText = std::move(text); }

private:
    bool autocorrection = false;
    bool multiline = false;
    int characterLimit = 0;
    Engine::KeyboardLayout keyboardType = Engine::KeyboardLayout::Default;
    std::string currentText;
};

/// An address that is not valid is reported all the same; only the alert image tells.
class UiEmailEntryButtonPopulator : public UiTextEntryButtonPopulatorBase {
public:
    static void Describe(Reflect<UiEmailEntryButtonPopulator>& type) {
        type.Field("alertImage", &UiEmailEntryButtonPopulator::alertImage);
    }

    bool Autocorrection() const override { return false; }
    bool Multiline() const override { return false; }
    int CharacterLimit() const override { return 254; }
    Engine::KeyboardLayout KeyboardType() const override { return Engine::KeyboardLayout::EmailAddress; }
    const std::string& CurrentText() const override { return currentText; }
    /// Keeps the address without the spaces around it.
    void SetCurrentText(std::string text) override {
        currentText = std::move(text);
        const bool isValid = Helper::EmailHelper::ValidateAddress(currentText);
        if (alertImage) alertImage->SetEnabled(!isValid);
    }

private:
    bool Setup() override {
        if (alertImage) alertImage->SetEnabled(false);
        return UiTextEntryButtonPopulatorBase::Setup();
    }

    Ref<ZelvoranImage> alertImage;
    std::string currentText;
};

class UiUrlButtonPopulator : public UiInteractablePopulatorOf<UiDataStorageNodeUrlButton> {
public:
    static void Describe(Reflect<UiUrlButtonPopulator>& type) {
        DescribeNode(type, "buttonData");
        type.Field("text", &UiUrlButtonPopulator::text);
    }

    void OnAfterLoad() override {
        UiInteractablePopulator::OnAfterLoad();
        DefaultToOwn(text);
    }
    void Refresh() override {
        UiInteractablePopulator::Refresh();
        text->SetText(data->FormattedText());
    }

private:
    Ref<ZelvoranGlyphra> text;
};

class UiTogglePopulator : public UiComponentPopulator<UiDataStorageNodeToggle, Engine::Toggle> {
public:
    static void Describe(Reflect<UiTogglePopulator>& type) {
        DescribeParts(type, "toggleData", "toggle");
        type.Field("toggleOnGameObject", &UiTogglePopulator::toggleOnGameObject);
    }

    const Ref<Engine::Toggle>& ToggleComponent() const { return target; }

    void Refresh() override { target->SetIsOn(ticked.Value()); }

private:
    void Initialise() override {
        target->ValueChanged.Add(this, [this](bool value) {
            Show(value);
            data->OnTickedChanged(value);
        });
        ticked = {data->ticked, target->IsOn()};
        Show(ticked.Value());
    }
    void Show(bool value) const {
        if (toggleOnGameObject) toggleOnGameObject->SetActive(value);
    }

    Ref<GameObject> toggleOnGameObject;
    BooleanValue ticked;
};

class UiToggleGroupPopulator : public UiComponentPopulator<UiDataStorageNodeToggleGroup, Engine::ToggleGroup> {
public:
    static void Describe(Reflect<UiToggleGroupPopulator>& type) {
        DescribeParts(type, "toggleGroupData", "toggleGroup");
    }

    const Ref<Engine::ToggleGroup>& ToggleGroupComponent() const { return target; }

    void Refresh() override { target->SetAllowSwitchOff(allowSwitchOff.Value()); }

private:
    void Initialise() override { allowSwitchOff = {data->allowSwitchOff, target->AllowSwitchOff()}; }

    BooleanValue allowSwitchOff;
};

/// The node's limits are applied once, at the start.
class UiSliderPopulator : public UiComponentPopulator<UiDataStorageNodeSlider, Engine::Slider> {
public:
    static void Describe(Reflect<UiSliderPopulator>& type) { DescribeParts(type, "sliderData", "slider"); }

    const Ref<Engine::Slider>& SliderComponent() const { return target; }

    void Refresh() override { target->SetValue(sliderValue.Value()); }

private:
    void Initialise() override {
        sliderValue = {data->value, target->Value()};
        maximumValue = {data->maximumValue, target->MaxValue()};
        minimumValue = {data->minimumValue, target->MinValue()};
        target->SetMinValue(minimumValue.Value());
        target->SetMaxValue(maximumValue.Value());
        // Only now, as a limit that moves the slider would otherwise overwrite the node's value.
        target->ValueChanged.Add(this, [this](float value) { data->OnSliderChanged(value); });
    }

    FloatValue maximumValue, minimumValue, sliderValue;
};

/// The node sets the text when its value changes; what is typed reaches it through its events only.
class UiInputPopulator : public UiComponentPopulator<UiDataStorageNodeInput, Engine::InputField> {
public:
    static void Describe(Reflect<UiInputPopulator>& type) { DescribeParts(type, "inputData", "inputField"); }

    void Refresh() override {
        target->SetContentType(contentType.Value());
        target->SetCharacterLimit(characterLimitValue.Value());
        target->SetLineLimit(lineLimitValue.Value());
        target->SetHideDeviceInput(hideInputValue.Value());
        target->SetInteractable(canEdit.Value());
        if (data->AcquireSelected()) target->Focus();
    }

private:
    void Initialise() override {
        stringValue = {data->stringValue, target->Text()};
        contentType = {data->contentType, target->GetContentType()};
        characterLimitValue = {data->characterLimitValue, target->CharacterLimit()};
        lineLimitValue = {data->lineLimitValue, target->LineLimit()};
        hideInputValue = {data->hideInputValue, target->HideDeviceInput()};
        canEdit = {data->canEdit, target->Interactable()};
        target->SetText(stringValue.Value());
        target->ValueChanged.Add(data.Get(), &UiDataStorageNodeInput::OnChanged);
        target->EditEnded.Add(data.Get(), &UiDataStorageNodeInput::OnComplete);
        stringValue.GetDataValue()->onChanged.Add(this, &UiInputPopulator::OnStringValueChanged);
    }
    void Shutdown() override {
        stringValue.GetDataValue()->onChanged.Remove(this, &UiInputPopulator::OnStringValueChanged);
        if (!target) return;
        target->ValueChanged.Remove(data.Get(), &UiDataStorageNodeInput::OnChanged);
        target->EditEnded.Remove(data.Get(), &UiDataStorageNodeInput::OnComplete);
    }
    bool UseObservers() const override { return true; }
    void RegisterObservers() override {
        RegisterForObservation(contentType, characterLimitValue, lineLimitValue, hideInputValue, canEdit);
    }
    void UnregisterObservers() override {
        UnregisterForObservation(contentType, characterLimitValue, lineLimitValue, hideInputValue, canEdit);
    }

    void OnStringValueChanged(const std::string&, const std::string& text) { target->SetText(text); }

    StringValue stringValue;
    EnumerationValue<UiDataStorageNodeInput::ContentType> contentType;
    IntegerValue characterLimitValue, lineLimitValue;
    BooleanValue hideInputValue, canEdit;
};

class UiOnboardingPopulator : public UiPopulatorOf<UiDataStorageNodeOnboarding>,
                              public Onboarding::IOnboardingObjectLocator {
public:
    static void Describe(Reflect<UiOnboardingPopulator>& type) {
        DescribeNode(type, "onboardingData");
        type.Field("_selectedComponent", &UiOnboardingPopulator::selectedComponent);
        type.Field("_id", &UiOnboardingPopulator::id).Required();
    }

    // Until it is bound, the value is just the authored identifier.
    void OnAfterLoad() override { idValue.SetDefault(id); }
    std::string Id() const override { return idValue.Value(); }
    /// Builds the identifier's value at once, so a list entry answers before its start.
    void Register(const Shared<UiDataStorageNode>& node) override {
        UiPopulatorOf::Register(node);
        idValue = {data->onboardingElementId, id};
    }
    void Refresh() override { id = idValue.Value(); }

private:
    /// For a node that content gave, which was never registered.
    void Initialise() override { idValue = {data->onboardingElementId, id}; }
    Ref<Engine::Component> LinkedComponent() const override { return selectedComponent; }

    Ref<Engine::Component> selectedComponent;
    std::string id;
    StringValue idValue;
};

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
}
