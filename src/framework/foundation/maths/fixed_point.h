#pragma once

#include "base/maths.h"
#include "base/number_format.h"

namespace Zelvoran::Maths {

/// A real stored compactly as an integer count of fractions. Storing truncates towards zero; the count stops at the
/// limits of 32 bits, and a narrower `Raw` keeps its low bits.
template <class Raw, int numBitsFraction>
class FixedPoint {
public:
    static_assert(numBitsFraction >= 0 && numBitsFraction < 31);
    static constexpr float fractionScale = 1 << numBitsFraction;
    static constexpr float oneOverFractionScale = 1 / fractionScale;

    constexpr FixedPoint() = default;
    constexpr explicit FixedPoint(double newValue)
        : value(static_cast<Raw>(Base::Saturate(newValue * fractionScale))) {}

    constexpr Raw Value() const { return value; }
    constexpr float ToFloat() const { return value * oneOverFractionScale; }
    constexpr double ToDouble() const { return static_cast<double>(value) * oneOverFractionScale; }
    std::string ToString() const { return Base::FormatNumber(ToFloat(), "N3"); }

private:
    Raw value = 0;
};

template <int numBitsFraction>
using FixedPoint16 = FixedPoint<int16_t, numBitsFraction>;
template <int numBitsFraction>
using FixedPoint32 = FixedPoint<int32_t, numBitsFraction>;

}
