/*
 * Builds curves from keys, presets or JSON and evaluates them with cubic Hermite interpolation
 * between neighbouring keys. Every way of building one keeps the keys in order of time, on which
 * the binary searches in `Evaluate` and `AddKey` rely. `ToJson` writes the slopes of every key, so
 * `FromJson` has none to derive when it reads them back.
 */
#include "base/curve.h"

#include <algorithm>

#include "base/errors.h"
#include "base/interpolation.h"
#include "base/json.h"

namespace Base {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    // Two keys may share a time, which would otherwise divide by zero.
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

bool HasSlopes(const Json& key) { return key.Items().size() == 4; }

Curve::Key ReadKey(const Json& key) {
    const std::vector<Json>& parts = key.Items();
    if (HasSlopes(key)) return {parts[0].AsFloat(), parts[1].AsFloat(), parts[2].AsFloat(), parts[3].AsFloat()};
    if (parts.size() != 2) throw FormatError("expected [time, value] or [time, value, inSlope, outSlope]");
    return {parts[0].AsFloat(), parts[1].AsFloat()};
}

}

// The sort is stable, so keys at the same time keep the order given, and the last of them counts
// from that time on.
Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) { std::ranges::stable_sort(this->keys, {}, &Key::time); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = SlopeBetween({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // Slopes of 0 at both keys make the curve leave and arrive level.
    return Curve({Key{startTime, startValue}, Key{endTime, endValue}});
}

Curve Curve::Constant(float startTime, float endTime, float value) { return Linear(startTime, value, endTime, value); }

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key later than `time`, so the one before it is at or before `time` and the span
    // below is never 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys.end() || std::isinf(from.outSlope) || std::isinf(next->inSlope)) return from.value;
    // Slopes are per unit of time, but the interpolation runs from 0 to 1, so they are scaled by
    // the span: a slope of 2 over a span of 0.5 becomes 1.
    const float span = next->time - from.time;
    // Measured from the earlier value, so that a level segment stays exactly level.
    return from.value + Hermite(0.f, from.outSlope * span, next->value - from.value, next->inSlope * span,
                                (time - from.time) / span);
}

// A key at a time already taken goes behind the others there and replaces none.
void Curve::AddKey(Key key) { keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key); }

Curve Curve::FromJson(const Json& json) {
    if (json.IsNumber()) return Constant(0, 1, json.AsFloat());
    if (json == Json("linear")) return Linear();
    if (json == Json("easeInOut")) return EaseInOut();
    if (!json.IsList()) throw FormatError(R"(expected "linear", "easeInOut", a number or a list of keys)");

    Curve curve;
    for (const Json& written : json.Items()) {
        const Key key = ReadKey(written);
        // Refused and not sorted, because the loop below needs each key at the same index as its
        // JSON entry. Equal times pass and make a jump.
        if (!curve.IsEmpty() && key.time < curve.EndTime()) throw FormatError("the keys are not in order of time");
        curve.keys.push_back(key);
    }
    // For [0, 0], [2, 4], [3, 4] the middle key gets an inSlope of 2 and an outSlope of 0. The
    // outer slopes of the first and last keys stay as read, or 0.
    for (size_t index = 1; index < curve.keys.size(); ++index) {
        Key& from = curve.keys[index - 1];
        Key& to = curve.keys[index];
        if (!HasSlopes(json.Items()[index - 1])) from.outSlope = SlopeBetween(from, to);
        if (!HasSlopes(json.Items()[index])) to.inSlope = SlopeBetween(from, to);
    }
    return curve;
}

Json Curve::ToJson() const {
    Json list = Json::List();
    for (const Key& key : keys) list.Add(Json::List({key.time, key.value, key.inSlope, key.outSlope}));
    return list;
}

}
