/*
 * Reads a track from JSON and evaluates it as a cubic curve between keys. `FromJson` collects all
 * keys before it works out slopes, since a smooth slope needs the neighbours on both sides.
 * `Evaluate` then finds the key in force through `KeyAt` and blends from it towards the next.
 * Values that are not numbers are kept as JSON, at the same index as their key.
 */
#include "engine/animation/track.h"

#include <algorithm>

#include "base/colour.h"
#include "base/errors.h"

namespace Engine {
namespace {

enum class Interpolation { Smooth, Linear, Step };

Interpolation ReadInterpolation(const std::string& name) {
    if (name == "smooth") return Interpolation::Smooth;
    if (name == "linear") return Interpolation::Linear;
    if (name == "step") return Interpolation::Step;
    throw FormatError("expected \"smooth\", \"linear\" or \"step\", not \"" + name + "\"");
}

std::optional<Vector4> ReadNumbers(const Json& json) {
    // A single number fills all four places, so it reads the same on whichever axis a track uses.
    if (json.IsNumber()) return Vector4(json.AsFloat());
    if (json.IsBoolean()) return Vector4(json.AsBoolean() ? 1.0f : 0.0f);
    if (json.IsText()) {
        const std::optional<Colour> colour = Colour::TryParse(json.AsText());
        return colour ? std::optional(Vector4(colour->r, colour->g, colour->b, colour->a)) : std::nullopt;
    }
    if (!json.IsList() || json.Items().size() > 4 || !std::ranges::all_of(json.Items(), &Json::IsNumber)) return {};
    // A shorter list keeps the 1 at the end: [1, 0, 0] gives (1, 0, 0, 1).
    Vector4 numbers(0, 0, 0, 1);
    int component = 0;
    for (const Json& item : json.Items()) numbers[component++] = item.AsFloat();
    return numbers;
}

// One nested list is enough to tell: [[0, 1], [2, 5]] holds keys, while [1, 2, 3] is a single
// value.
bool IsListOfKeys(const Json& json) { return json.IsList() && std::ranges::any_of(json.Items(), &Json::IsList); }

}

Track Track::FromJson(const Json& json) {
    Track track;
    track.written = json;
    track.keys.clear();
    track.values.clear();

    std::vector<Interpolation> interpolations;
    Interpolation interpolation = Interpolation::Smooth;
    // A lone value becomes one key at time 0, and so applies at all times. Either way the track
    // ends up with at least one key, which `Evaluate` relies on.
    const Json items = IsListOfKeys(json) ? json : Json::List({Json::List({0, json})});
    for (const Json& item : items.Items()) {
        // A word applies to the keys after it, until the next word.
        if (item.IsText()) {
            interpolation = ReadInterpolation(item.AsText());
            continue;
        }
        if (item.Items().size() != 2) throw FormatError("expected a key as [time, value]");
        const float time = item.Items()[0].AsFloat();
        const Json& value = item.Items()[1];
        // Strictly rising times keep the divisions in `ChordSlope` and `Evaluate` away from zero.
        if (!track.keys.empty() && time <= track.EndTime()) throw FormatError("the times of keys must increase");

        const std::optional<Vector4> numbers = ReadNumbers(value);
        track.isNumeric &= numbers.has_value();
        track.keys.push_back({.time = time,
                              .value = numbers.value_or(Vector4()),
                              .holds = interpolation == Interpolation::Step || value.IsBoolean()});
        track.values.push_back(value);
        interpolations.push_back(interpolation);
    }

    // The key at the start of a stretch decides how it is interpolated. Each key has a slope for
    // either side, so a linear stretch can meet a smooth one.
    for (size_t i = 0; i + 1 < track.keys.size(); ++i) {
        const bool isLinear = interpolations[i] == Interpolation::Linear;
        track.keys[i].outSlope = isLinear ? track.ChordSlope(i) : track.SmoothSlope(i);
        track.keys[i + 1].inSlope = isLinear ? track.ChordSlope(i) : track.SmoothSlope(i + 1);
    }
    return track;
}

Vector4 Track::ChordSlope(size_t from) const {
    return (keys[from + 1].value - keys[from].value) / (keys[from + 1].time - keys[from].time);
}

// The harmonic mean of the chords, and level at a turning point, never overshoots a key.
Vector4 Track::SmoothSlope(size_t key) const {
    Vector4 slope;
    if (key == 0 || key + 1 == keys.size()) return slope;
    const Vector4 before = ChordSlope(key - 1);
    const Vector4 after = ChordSlope(key);
    for (int i = 0; i < 4; ++i) {
        // Chords of 1 and 3 give 2 * 1 * 3 / 4 = 1.5, nearer to the flatter one.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

// A time before the first key gives the first, and a time exactly on a key gives that key.
size_t Track::KeyAt(float time) const {
    size_t key = 0;
    while (key + 1 < keys.size() && keys[key + 1].time <= time) ++key;
    return key;
}

Vector4 Track::Evaluate(float time) const {
    const size_t index = KeyAt(time);
    const Key& from = keys[index];
    if (from.holds || time <= from.time || index + 1 == keys.size()) return from.value;

    const Key& to = keys[index + 1];
    const float span = to.time - from.time;
    const float done = (time - from.time) / span;
    const float left = 1 - done;
    // The second term is zero at both keys and only bends the path between them. With level
    // slopes, a quarter of the way from 0 to 10 gives 1.5625; with both slopes equal to the chord,
    // the terms add up to a straight line.
    return from.value + (to.value - from.value) * (done * done * (3 - 2 * done)) +
           (from.outSlope * left - to.inSlope * done) * (span * done * left);
}

}
