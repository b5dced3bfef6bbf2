#pragma once

#include "base/enumeration.h"
#include "base/json.h"
#include "base/vector.h"

namespace Engine {

using namespace Base;

/// Whole units kept free inside each edge. Content writes one number, [x, y] or [left, top, right, bottom].
struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    static Padding FromJson(const Json& json);
    Json ToJson() const;

    /// Left or top, and the sum of both sides.
    float Start(int axis) const { return static_cast<float>(axis == 0 ? left : top); }
    float Total(int axis) const { return static_cast<float>(axis == 0 ? left + right : top + bottom); }

    bool operator==(const Padding&) const = default;
};

/// Where a group puts children that leave room.
enum class ChildAlignment {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight
};
DESCRIBE_ENUM(ChildAlignment, UpperLeft, UpperCentre, UpperRight, MiddleLeft, MiddleCentre, MiddleRight, LowerLeft,
              LowerCentre, LowerRight)

}
