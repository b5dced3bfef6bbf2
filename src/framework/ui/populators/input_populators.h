// The populators of the controls that enter a value.

#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/ui/binding/all_nodes.h"
#include "framework/ui/populators/onboarding_object_locator.h"
#include "framework/ui/populators/ui_interactable_populator.h"
#include "framework/ui/widgets/zelvoran_glyphra.h"
#include "framework/ui/widgets/zelvoran_image.h"

namespace Zelvoran::Ui {

/// Slides a knob and stretches a fill on the UI clock. It always begins at off, so one that starts on slides in.
class UiSwitchPopulator : public UiInteractablePopulatorOf<UiDataStorageNodeSwitch> {
public:
    static void Describe(Reflect<UiSwitchPopulator>& type);
    void Refresh() override;

private:
    void Initialise() override;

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
    static void Describe(Reflect<UiTextEntryButtonPopulatorBase>& type);

    virtual bool Autocorrection() const = 0;
    virtual bool Multiline() const = 0;
    virtual int CharacterLimit() const = 0;
    virtual Engine::KeyboardLayout KeyboardType() const = 0;
    virtual const std::string& CurrentText() const = 0;
    virtual void SetCurrentText(std::string text) = 0;

    // A control that is switched off takes no text: its node would hear of a change that the player could not make.
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void Refresh() override;

private:
    bool secure = false;
    bool alert = false;
    Shared<Engine::OnScreenKeyboard> keyboard;
};

class UiTextEntryButtonPopulator : public UiTextEntryButtonPopulatorBase {
public:
    static void Describe(Reflect<UiTextEntryButtonPopulator>& type);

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
    void SetCurrentText(std::string text) override;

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
    void Initialise() override;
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
    void Initialise() override;

    FloatValue maximumValue, minimumValue, sliderValue;
};

/// The node sets the text when its value changes; what is typed reaches it through its events only.
class UiInputPopulator : public UiComponentPopulator<UiDataStorageNodeInput, Engine::InputField> {
public:
    static void Describe(Reflect<UiInputPopulator>& type) { DescribeParts(type, "inputData", "inputField"); }

    void Refresh() override;

private:
    void Initialise() override;
    void Shutdown() override;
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
    static void Describe(Reflect<UiOnboardingPopulator>& type);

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

}
