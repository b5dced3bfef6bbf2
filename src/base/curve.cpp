#include "base/curve.h"

#include <algorithm>

#include "base/interpolation.h"

namespace Base {

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) { std::ranges::stable_sort(this->keys, {}, &Key::time); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({Key{startTime, startValue}, Key{endTime, endValue}});
}

Curve Curve::Constant(float startTime, float endTime, float value) { return Linear(startTime, value, endTime, value); }

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys.end() || std::isinf(from.outSlope) || std::isinf(next->inSlope)) return from.value;
    const float span = next->time - from.time;
    // Measured from the earlier value, so that a level segment stays exactly level.
    return from.value + Hermite(0.f, from.outSlope * span, next->value - from.value, next->inSlope * span,
                                (time - from.time) / span);
}

void Curve::AddKey(Key key) { keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key); }

}
