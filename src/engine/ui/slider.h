#pragma once

#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// A value between two limits, shown by a fill and a handle that each move within their parent.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(Reflect<Slider>& type);

    /// Raised at once for a different value, also one set from code or moved by a limit.
    Event<float> ValueChanged;

    float Value() const { return value; }
    /// Clamped to the limits.
    void SetValue(float newValue);
    float MinValue() const { return minValue; }
    void SetMinValue(float limit);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float limit);
    float NormalisedValue() const { return InverseLerp(minValue, maxValue, value); }
    void SetNormalisedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnAfterLoad() override { value = Limited(value); }
    void OnEnable() override;
    void OnAnimated() override;

private:
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool IsReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    float Limited(float wanted) const;
    void ShowValue();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    std::vector<Listener> onChange;
};
DESCRIBE_ENUM(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

}
