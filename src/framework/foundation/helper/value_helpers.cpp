/*
 * Tests which kind of number a value holds and computes rectangles from others. Most rectangle
 * functions work on the corners and rebuild the result from them; the arguments are copies, so the
 * caller's rectangles stay as they were.
 */
#include "framework/foundation/helper/value_helpers.h"

namespace Zelvoran {
namespace {

using Base::Rect;

template <class... Types>
bool HoldsOneOf(const std::any& value) {
    // Compares exact types without conversion: a held `bool` or `char` matches none of the integer
    // types listed below, and an empty value matches nothing.
    return ((value.type() == typeid(Types)) || ...);
}

}

bool ObjectExtensions::IsIntegerNumber(const std::any& value) {
    return HoldsOneOf<int8_t, uint8_t, short, unsigned short, int, unsigned, long, unsigned long, long long,
                      unsigned long long>(value);
}

bool ObjectExtensions::IsRealNumber(const std::any& value) { return HoldsOneOf<float, double>(value); }

Rect RectExtensions::NonInverted(Rect rectangle) { return Rect::FromCorners(rectangle.Min(), rectangle.Max()); }

Rect RectExtensions::Union(Rect rectangle, Rect otherRectangle) {
    return Rect::FromCorners(glm::min(rectangle.Min(), otherRectangle.Min()),
                             glm::max(rectangle.Max(), otherRectangle.Max()));
}

RectExtensions::Intersection RectExtensions::Intersect(Rect rectangle, Rect otherRectangle) {
    const Rect shared = Rect::FromCorners(glm::max(rectangle.Min(), otherRectangle.Min()),
                                          glm::min(rectangle.Max(), otherRectangle.Max()));
    // Spans 0 to 10 and 12 to 20 give a width of 10 - 12 = -2, so no overlap. Touching spans give
    // 0 and do count.
    return {shared, shared.width >= 0 && shared.height >= 0};
}

// The point joins as a rectangle of its own, so the union stretches just far enough to reach it.
Rect RectExtensions::AddPoint(Rect rectangle, Base::Vector2 point) { return Union(rectangle, {point.x, point.y}); }

Rect RectExtensions::Offset(Rect rectangle, Base::Vector2 offset) {
    return {rectangle.x + offset.x, rectangle.y + offset.y, rectangle.width, rectangle.height};
}

Rect Helper::RectHelper::Lerp(Rect source, Rect destination, float alpha) {
    // Each corner moves by itself: with alpha 0.25, a left edge going from 0 to 8 stands at 2.
    return Rect::FromCorners(Base::Lerp(source.Min(), destination.Min(), alpha),
                             Base::Lerp(source.Max(), destination.Max(), alpha));
}

}
