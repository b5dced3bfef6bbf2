/*
 * Keeps one number within two limits, lets the pointer move it and shows it through anchors. A
 * drag becomes a fraction of the track, the fraction a value between the limits, and `SetValue`
 * limits, stores and draws it before telling the listeners. Changes of a limit take the same path,
 * so the value and what is drawn stay in step.
 */
#include "engine/ui/slider.h"

#include "base/reflection.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

void SetAnchorSpan(RectTransform& rect, int axis, float from, float to) {
    Vector2 min = rect.AnchorMin();
    Vector2 max = rect.AnchorMax();
    min[axis] = std::min(from, to);
    max[axis] = std::max(from, to);
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

}

REGISTER_TYPE(Engine::Slider);

void Slider::Describe(Reflect<Slider>& type) {
    type.Field("value", &Slider::value);
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("direction", &Slider::direction);
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("onChange", &Slider::onChange);
    type.Shorthand(SingleListenerShorthand("onChange"));
}

void Slider::SetValue(float newValue) {
    const bool hasChanged = Assign(value, Limited(newValue));
    // Drawn even for an unchanged value, because a limit may have moved: 5 of 10 stands at 0.5,
    // but 5 of 20 at 0.25.
    ShowValue();
    if (!hasChanged) return;
    CallListeners(onChange, value);
    ValueChanged(value);
}

void Slider::SetMinValue(float limit) {
    if (Assign(minValue, limit)) SetValue(value);
}

void Slider::SetMaxValue(float limit) {
    if (Assign(maxValue, limit)) SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput(event)) return;
    // Anchors are fractions of the parent, so the pointer is measured in the parent of the part
    // that moves.
    const Ref<RectTransform>& moving = handle ? handle : fill;
    const RectTransform& track = moving && moving->ParentRect() ? *moving->ParentRect() : GetRectTransform();
    const std::optional<Vector2> point = track.ScreenToLocalPoint(event.position, event.pressHit.camera);
    if (!point) return;
    const float fraction = InverseLerp(track.GetRect().Min()[Axis()], track.GetRect().Max()[Axis()], (*point)[Axis()]);
    SetNormalisedValue(IsReversed() ? 1 - fraction : fraction);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::OnAnimated() {
    Selectable::OnAnimated();
    SetValue(value);
}

float Slider::Limited(float wanted) const {
    // NaN equals nothing, itself included, so `Assign` would report a change at every call.
    if (std::isnan(wanted)) return minValue;
    return Clamp(wholeNumbers ? Round(wanted) : wanted, minValue, maxValue);
}

void Slider::ShowValue() {
    const float place = IsReversed() ? 1 - NormalisedValue() : NormalisedValue();
    if (handle) SetAnchorSpan(*handle, Axis(), place, place);
    if (!fill) return;
    const Ref<Image> image = fill->GetComponent<Image>();
    if (image && image->GetImageType() == ImageType::Filled) {
        image->SetFillAmount(NormalisedValue());
    } else {
        // At 0.3 from right to left the place is 0.7, and the fill spans 0.7 to 1.
        SetAnchorSpan(*fill, Axis(), IsReversed() ? 1 : 0, place);
    }
}

}
