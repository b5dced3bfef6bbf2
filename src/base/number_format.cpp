/*
 * Writes numbers as text in standard patterns or pictures. Reals and integers are first turned
 * into a `Decimal`, so that shifting, rounding and padding work on decimal digits and not on
 * binary fractions. `StandardPattern::Read` then decides the path: a letter with an optional
 * precision goes to `WriteStandard`, anything else to `WritePicture`, which splits the pattern
 * into sections. Both round the number before writing it, because the writing steps only pad and
 * never drop digits. Hexadecimal and "D" are handled for integers alone.
 */
#include "base/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "base/errors.h"
#include "base/pattern_reader.h"

namespace Base {
namespace {

/// A number as decimal digits, so that it can be rounded the way it reads.
struct Decimal {
    // The value is 0.digits times ten to the power of `point`: -12.5 has the digits "125" and
    // point 2, 0.05 has "5" and point -1, and 1200 has "12" and point 4.
    bool isNegative = false;
    /// Without zeros at either end; empty for zero.
    std::string digits;
    /// How many digits stand before the point. It may be negative, or more than there are.
    int point = 0;

    bool IsZero() const { return digits.empty(); }
    int Count() const { return static_cast<int>(digits.size()); }

    // Trims the tail only, so callers must supply digits without leading zeros. A zero is reset
    // completely, sign included, which is why -0.001 rounded to two decimals is written without a
    // minus.
    void Normalise() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (IsZero()) *this = {};
    }
    // Multiplies by a power of ten. Zero keeps its point at 0.
    void Shift(int places) {
        if (!IsZero()) point += places;
    }
    // Keeps the first `count` digits and rounds halves away from zero. Trailing nines are removed
    // before the carry: 9.96 to two digits leaves "99", then nothing, so it becomes "1" with the
    // point moved to 2, which is 10. A count of 0 can still round up, as 0.5 does to 1; a negative
    // count always gives zero.
    void RoundToDigits(int count) {
        if (count >= Count()) return;
        const bool roundsUp = count >= 0 && digits[count] >= '5';
        digits.resize(std::max(count, 0));
        if (roundsUp) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "1";
                ++point;
            } else {
                ++digits.back();
            }
        }
        Normalise();
    }
    void RoundToDecimals(int count) { RoundToDigits(point + count); }

    // Positions outside the digits read as zeros, on either side. `Whole` and `Fraction` get their
    // padding from this: 1200 is "12" read over four places, and the fraction of 0.05 starts at
    // index -1 and gives "05".
    std::string Slice(int first, int count) const {
        std::string text;
        for (int index = first; index < first + count; ++index)
            text += index >= 0 && index < Count() ? digits[index] : '0';
        return text;
    }
    std::string Whole(int minDigits) const {
        const int count = std::max(point, minDigits);
        return Slice(point - count, count);
    }
    std::string Fraction(int minDigits) const { return Slice(point, std::max(Count() - point, minDigits)); }
    std::string Sign() const { return isNegative ? "-" : ""; }
};

/// Without a count, the fewest digits that read back exactly.
template <class Real>
Decimal DigitsOf(Real value, std::optional<int> count) {
    // Large enough for the longest request, the 100 digits of "E99" with point and exponent. The
    // value must be finite, since the code below needs an exponent to read.
    char buffer[128];
    const auto style = std::chars_format::scientific;
    // Scientific style writes one digit before the point, hence a precision of one less than the
    // count.
    char* const end = count ? std::to_chars(buffer, std::end(buffer), std::abs(value), style, *count - 1).ptr
                            : std::to_chars(buffer, std::end(buffer), std::abs(value), style).ptr;
    char* const exponent = std::find(buffer, end, 'e');
    // 12.5 arrives as "1.25e+01": the exponent 1 plus 1 gives point 2, and the digits become "125"
    // once their point is erased.
    Decimal number{value < 0, std::string(buffer, exponent), std::stoi(std::string(exponent + 1, end)) + 1};
    std::erase(number.digits, '.');
    number.Normalise();
    return number;
}

/// A pattern such as "N2".
struct StandardPattern {
    char letter;
    bool isLowerCase;
    std::optional<int> precision;

    // Gives nothing when the text has to be read as a picture: "N2" is standard, while "0.0", "km"
    // and "N100" are pictures. The precision thus stays within 0 to 99.
    static std::optional<StandardPattern> Read(std::string_view pattern) {
        if (pattern.empty()) return StandardPattern{'G', false, {}};
        const bool isLowerCase = pattern[0] >= 'a';
        const char letter = isLowerCase ? pattern[0] - 'a' + 'A' : pattern[0];
        if (letter < 'A' || letter > 'Z' || pattern.size() > 3) return std::nullopt;
        if (pattern.find_first_not_of("0123456789", 1) != pattern.npos) return std::nullopt;
        StandardPattern standard{letter, isLowerCase, {}};
        if (pattern.size() > 1) standard.precision = std::stoi(std::string(pattern.substr(1)));
        // "R" and "G0" turn into a plain "G", so later code has to know only one shortest form.
        if (letter == 'R' || (letter == 'G' && standard.precision == 0)) return StandardPattern{'G', isLowerCase, {}};
        return standard;
    }
};

// With 1234567, separators follow the 1 and the 4, where 6 and 3 digits are left.
bool StartsGroup(size_t digitsLeft) { return digitsLeft > 0 && digitsLeft % 3 == 0; }

// Expects a number that is already rounded: `minDecimals` only adds zeros, and longer fractions
// are written in full.
std::string WriteFixed(const Decimal& number, int minDecimals, bool isGrouped, const Culture& culture) {
    std::string text = number.Sign();
    const std::string whole = number.Whole(1);
    for (size_t index = 0; index < whole.size(); ++index) {
        text += whole[index];
        if (isGrouped && StartsGroup(whole.size() - index - 1)) text += culture.groupSeparator;
    }
    const std::string fraction = number.Fraction(minDecimals);
    return fraction.empty() ? text : text + culture.decimalSeparator + fraction;
}

std::string WriteScientific(Decimal number, int minDecimals, bool isLowerCase, int exponentDigits,
                            const Culture& culture) {
    // Moves the point behind the first digit: 1250 has point 4, so the exponent is 3 and 1.25 is
    // written. The width given to the exponent is one more than its digits because it includes the
    // sign.
    const int exponent = number.IsZero() ? 0 : number.point - 1;
    number.Shift(-exponent);
    return fmt::format("{}{}{:+0{}}", WriteFixed(number, minDecimals, false, culture), isLowerCase ? 'e' : 'E',
                       exponent, exponentDigits + 1);
}

std::string WriteStandard(Decimal number, StandardPattern pattern, int typeDigits, const Culture& culture) {
    switch (pattern.letter) {
        case 'G': {
            // The shortest form of a double can need 17 digits, more than `typeDigits`; taking the
            // larger count keeps them all.
            const int count = pattern.precision.value_or(std::max(typeDigits, number.Count()));
            number.RoundToDigits(count);
            // For a double without precision, 1E+15 has point 16 and goes scientific, as does
            // 0.00001 with point -4, while 0.0001 with point -3 stays fixed.
            if (number.point > count || number.point < -3)
                return WriteScientific(number, 0, pattern.isLowerCase, 2, culture);
            return WriteFixed(number, 0, false, culture);
        }
        case 'E': {
            const int decimals = pattern.precision.value_or(6);
            number.RoundToDigits(decimals + 1);
            return WriteScientific(number, decimals, pattern.isLowerCase, 3, culture);
        }
        case 'F':
        case 'N':
        case 'P': {
            const int decimals = pattern.precision.value_or(2);
            const bool isPercent = pattern.letter == 'P';
            // The shift has to come before rounding: 0.1256 in "P1" becomes 12.56 and then "12.6
            // %".
            if (isPercent) number.Shift(2);
            number.RoundToDecimals(decimals);
            return WriteFixed(number, decimals, pattern.letter != 'F', culture) + (isPercent ? " %" : "");
        }
        default: throw FormatError(fmt::format("'{}' is not a pattern for this number", pattern.letter));
    }
}

/// One section of a pattern such as "#,##0.0 km".
class Picture {
public:
    /// Reads up to the next ";".
    explicit Picture(PatternReader& reader) {
        // A comma's meaning is known only later. If another whole place follows, it asks for
        // grouping; if none does, it divides by 1000. So "#,##0" groups, while "0," writes 1500 as
        // "2" and "0,.0" writes it as "1.5".
        int pendingCommas = 0;
        while (!reader.AtEnd()) {
            if (std::optional<std::string> literal = reader.TakeLiteral()) {
                pieces.push_back({Kind::Literal, std::move(*literal)});
                continue;
            }
            const char symbol = reader.Take();
            // The reader is left just behind the semicolon, where the next `Picture` goes on.
            if (symbol == ';') break;
            if (symbol == '0' || symbol == '#') {
                if (!hasPoint && std::exchange(pendingCommas, 0) > 0) isGrouped = true;
                AddPlace(symbol == '0');
            } else if (symbol == '.') {
                if (!std::exchange(hasPoint, true)) pieces.push_back({Kind::Point});
            } else if (symbol == ',') {
                // Commas before the first place or after the point have no effect and are not
                // written.
                if (wholePlaces > 0 && !hasPoint) ++pendingCommas;
            } else {
                // A percent sign multiplies by 100 and is also written like other literal text.
                if (symbol == '%') shift += 2;
                pieces.push_back({Kind::Literal, std::string(1, symbol)});
            }
        }
        // Commas that no place follows count in thousands.
        shift -= 3 * pendingCommas;
    }

    bool IsEmpty() const { return pieces.empty(); }

    // Scales before rounding, so that the places of the picture apply to the number as shown.
    Decimal Fit(Decimal number) const {
        number.Shift(shift);
        number.RoundToDecimals(fractionPlaces);
        return number;
    }

    /// Takes a fitted number, and writes no sign.
    std::string Write(const Decimal& number, const Culture& culture) const {
        const std::string whole = number.Whole(minWholeDigits);
        const std::string fraction = number.Fraction(minFractionDigits);
        std::string text;
        size_t wholeLeft = whole.size();
        // Writes whole digits until `left` remain. The first place takes the surplus digits too:
        // 1234 in "0-0" gives "123-4". A number shorter than the places writes nothing at the
        // first ones.
        const auto writeWholeUntil = [&](size_t left) {
            while (wholeLeft > left) {
                text += whole[whole.size() - wholeLeft--];
                if (isGrouped && StartsGroup(wholeLeft)) text += culture.groupSeparator;
            }
        };
        int placesLeft = wholePlaces;
        size_t fractionIndex = 0;
        for (const Piece& piece : pieces) {
            switch (piece.kind) {
                case Kind::Literal: text += piece.text; break;
                case Kind::WholePlace: writeWholeUntil(--placesLeft); break;
                case Kind::Point:
                    // Without whole places nothing has been written yet, so the digits come out
                    // here: 12.5 in ".00" gives "12.50".
                    writeWholeUntil(0);
                    // No separator without a fraction: 3 in "0.##" is "3".
                    if (!fraction.empty()) text += culture.decimalSeparator;
                    break;
                case Kind::FractionPlace:
                    if (fractionIndex < fraction.size()) text += fraction[fractionIndex++];
                    break;
            }
        }
        return text;
    }

private:
    enum class Kind { Literal, WholePlace, Point, FractionPlace };
    struct Piece {
        Kind kind;
        std::string text;
    };

    // A "0" makes places required as far as the point: whole places from the first "0" onwards,
    // fraction places up to the last one. Both "0#" and ".#0" thus require two digits.
    void AddPlace(bool isRequired) {
        pieces.push_back({hasPoint ? Kind::FractionPlace : Kind::WholePlace});
        if (hasPoint) {
            ++fractionPlaces;
            if (isRequired) minFractionDigits = fractionPlaces;
        } else {
            ++wholePlaces;
            if (isRequired || minWholeDigits > 0) ++minWholeDigits;
        }
    }

    std::vector<Piece> pieces;
    int wholePlaces = 0;
    int minWholeDigits = 0;
    int fractionPlaces = 0;
    int minFractionDigits = 0;
    // The power of ten applied before rounding.
    int shift = 0;
    bool hasPoint = false;
    bool isGrouped = false;
};

std::string WritePicture(const Decimal& number, std::string_view pattern, const Culture& culture) {
    PatternReader reader(pattern);
    // The three sections share one reader, so they must be built in this order. A section that the
    // pattern lacks comes out empty.
    const Picture usual(reader);
    const Picture negative(reader);
    const Picture zero(reader);
    const bool usesNegative = number.isNegative && !negative.IsEmpty();
    const Decimal fitted = (usesNegative ? negative : usual).Fit(number);
    // Zero is judged after rounding: 0.04 in "0.0;-0.0;none" gives "none".
    if (fitted.IsZero()) return (zero.IsEmpty() ? usual : zero).Write(fitted, culture);
    // A negative section brings its own sign, so -5 in "0;(0)" is "(5)"; otherwise a minus goes in
    // front of the whole picture.
    return usesNegative ? negative.Write(fitted, culture) : fitted.Sign() + usual.Write(fitted, culture);
}

template <class Real>
std::string FormatReal(Real value, int typeDigits, std::string_view pattern, const Culture& culture) {
    // Must come before `DigitsOf`, as these values have no digits or exponent.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const std::optional<StandardPattern> standard = StandardPattern::Read(pattern);
    if (!standard) return WritePicture(DigitsOf(value, typeDigits), pattern, culture);

    // Rounding first to the type's digits hides binary error: the double 2.675 lies slightly below
    // that value, but its 15 digits read 2.67500000000000, so "F2" gives 2.68. A larger precision
    // in "G" or "E" asks for more digits, and a bare "G" for the shortest form. A bare "E" needs 7
    // digits, which both types already supply.
    std::optional<int> count = typeDigits;
    if (standard->letter == 'G') count = standard->precision ? std::max(count, standard->precision) : std::nullopt;
    if (standard->letter == 'E') count = std::max(typeDigits, standard->precision.value_or(0) + 1);
    return WriteStandard(DigitsOf(value, count), *standard, typeDigits, culture);
}

}

std::string FormatNumber(double value, std::string_view pattern, const Culture& culture) {
    return FormatReal(value, 15, pattern, culture);
}

std::string FormatNumber(float value, std::string_view pattern, const Culture& culture) {
    return FormatReal(value, 7, pattern, culture);
}

std::string Detail::FormatInteger(uint64_t bits, bool isSigned, int width, std::string_view pattern,
                                  const Culture& culture) {
    const bool isNegative = isSigned && static_cast<int64_t>(bits) < 0;
    // Negating as unsigned gives the right magnitude even for the lowest int64_t, which has no
    // positive counterpart.
    Decimal number{isNegative, std::to_string(isNegative ? 0 - bits : bits)};
    // Has to be set while the trailing zeros are still there: 1200 gets point 4 and only then
    // becomes "12".
    number.point = number.Count();
    number.Normalise();

    const std::optional<StandardPattern> standard = StandardPattern::Read(pattern);
    if (!standard) return WritePicture(number, pattern, culture);
    const int minDigits = std::max(standard->precision.value_or(1), 1);
    if (standard->letter == 'D') return number.Sign() + number.Whole(minDigits);
    if (standard->letter == 'X') {
        // Widening filled the upper bits of a negative number with ones. The mask keeps the type's
        // own bits, so an 8-bit -1 is "FF".
        const uint64_t own = bits & ~uint64_t() >> (64 - width);
        return standard->isLowerCase ? fmt::format("{:0{}x}", own, minDigits) : fmt::format("{:0{}X}", own, minDigits);
    }
    // The largest uint64_t has 20 digits, so a plain "G" never rounds an integer or makes it
    // scientific.
    return WriteStandard(number, *standard, 20, culture);
}

}
