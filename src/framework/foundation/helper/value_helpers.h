#pragma once

#include <any>
#include <unordered_set>

#include "base/ordered_set.h"
#include "base/rect.h"

namespace Zelvoran {

namespace ObjectExtensions {

/// Neither a truth value nor an enumeration is an integer here.
bool IsIntegerNumber(const std::any& value);
bool IsRealNumber(const std::any& value);
inline bool IsNumber(const std::any& value) { return IsIntegerNumber(value) || IsRealNumber(value); }

template <class T>
constexpr bool IsHashSet(const T&) {
    return false;
}
template <class... Parameters>
constexpr bool IsHashSet(const Base::OrderedSet<Parameters...>&) {
    return true;
}
template <class... Parameters>
constexpr bool IsHashSet(const std::unordered_set<Parameters...>&) {
    return true;
}

}

namespace RectExtensions {

/// Rebuilt from its corners, which are not swapped: a negative size stays negative.
Base::Rect NonInverted(Base::Rect rectangle);
Base::Rect Union(Base::Rect rectangle, Base::Rect otherRectangle);

struct Intersection {
    /// Of a negative size where the two lie apart.
    Base::Rect rectangle;
    /// True also when they only touch.
    bool intersects = false;
};
Intersection Intersect(Base::Rect rectangle, Base::Rect otherRectangle);

Base::Rect AddPoint(Base::Rect rectangle, Base::Vector2 point);
Base::Rect Offset(Base::Rect rectangle, Base::Vector2 offset);

}

namespace Helper::RectHelper {
Base::Rect Lerp(Base::Rect source, Base::Rect destination, float alpha);
}

/// Arithmetic in double precision, for money and time.
namespace Helper::MathfHelper {

constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr double Max(double a, double b) { return a > b ? a : b; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr double Min(double a, double b) { return a < b ? a : b; }
inline double Abs(double d) { return std::abs(d); }
constexpr double Clamp01(double value) { return Base::Clamp(value, 0, 1); }
constexpr double Lerp(double a, double b, double t) { return (b - a) * Clamp01(t) + a; }
/// Unlike `Base::RoundToInt`, gives the smallest integer for either infinity.
inline int RoundToInt(double a) { return std::isinf(a) ? std::numeric_limits<int>::min() : Base::RoundToInt(a); }

}
}
