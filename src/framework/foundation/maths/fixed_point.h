#pragma once

#include "base/maths.h"
#include "base/number_format.h"
#include "framework/foundation/device/locale.h"

namespace Zelvoran::Maths {

/// A real number kept in some compact form.
template <class T>
concept IFixedPoint = requires(const T& number) {
    { number.ToFloat() } -> std::same_as<float>;
    { number.ToDouble() } -> std::same_as<double>;
};

/// A real stored compactly as an integer count of fractions. Storing truncates towards zero; the count stops at the
/// limits of 32 bits, and a narrower `Raw` keeps its low bits.
template <class Raw, int numBitsFraction>
class FixedPoint {
public:
    // The bit count is a shift of a 32-bit one and so taken modulo 32: 31 bits give a negative scale, 32 none.
    static constexpr float fractionScale =
        static_cast<float>(static_cast<int32_t>(uint32_t{1} << (static_cast<uint32_t>(numBitsFraction) & 31)));
    static constexpr float oneOverFractionScale = 1 / fractionScale;

    constexpr FixedPoint() = default;
    /// The product is formed in single precision, and can round differently from the double one.
    constexpr explicit FixedPoint(float newValue) : value(Keep(fractionScale * newValue)) {}
    constexpr explicit FixedPoint(double newValue) : value(Keep(static_cast<double>(fractionScale) * newValue)) {}

    constexpr Raw Value() const { return value; }
    constexpr float ToFloat() const { return value * oneOverFractionScale; }
    constexpr double ToDouble() const { return static_cast<double>(value) * static_cast<double>(oneOverFractionScale); }
    /// In the player's culture, so for display only.
    std::string ToString() const { return Base::FormatNumber(ToFloat(), "N3", Locale::CultureInfo()); }

private:
    static constexpr Raw Keep(double product) { return static_cast<Raw>(Base::Saturate(product)); }

    Raw value = 0;
};

template <int numBitsFraction>
using FixedPoint16 = FixedPoint<int16_t, numBitsFraction>;
template <int numBitsFraction>
using FixedPoint32 = FixedPoint<int32_t, numBitsFraction>;

static_assert(IFixedPoint<FixedPoint16<8>> && IFixedPoint<FixedPoint32<16>>);

}
