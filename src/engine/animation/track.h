#pragma once

#include <vector>

#include "base/json.h"
#include "base/vector.h"

namespace Engine {

using namespace Base;

/// The keys of one animated property. Up to four numbers are interpolated; any other value holds until the next key.
class Track {
public:
    static Track FromJson(const Json& json);
    Json ToJson() const { return written; }

    float EndTime() const { return keys.back().time; }
    bool IsNumeric() const { return isNumeric; }
    /// Level outside the keys. A key of one number fills all four components.
    Vector4 Evaluate(float time) const;
    /// The last key at or before `time`, or else the first.
    size_t KeyAt(float time) const;
    const Json& ValueOf(size_t key) const { return values[key]; }

private:
    struct Key {
        float time = 0;
        Vector4 value;
        Vector4 inSlope;
        Vector4 outSlope;
        bool holds = false;
    };

    Vector4 ChordSlope(size_t from) const;
    Vector4 SmoothSlope(size_t key) const;

    std::vector<Key> keys{1};
    std::vector<Json> values{Json()};
    Json written;
    bool isNumeric = true;
};

}
