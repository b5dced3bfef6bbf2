#pragma once

#include <vector>

namespace Base {

class Json;

/// A value over time: cubic between its keys and level outside them. Without keys it is 0.
class Curve {
public:
    /// Slopes are in value per unit of time. An infinite one makes its segment hold the earlier key's value.
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    /// The keys may come in any order.
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve Constant(float startTime, float endTime, float value);

    /// Content writes "linear", "easeInOut", one number, or a list of `[time, value]` and `[time, value, inSlope,
    /// outSlope]`. A key without slopes points straight at its neighbours.
    static Curve FromJson(const Json& json);
    Json ToJson() const;

    float Evaluate(float time) const;

    /// In order of time.
    const std::vector<Key>& Keys() const { return keys; }
    void AddKey(Key key);
    bool IsEmpty() const { return keys.empty(); }
    /// The time of the last key, or 0.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> keys;
};

}
