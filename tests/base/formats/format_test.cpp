/*
 * Checks the text side of numbers: writing by pattern, filling placeholders, parsing, cultures and
 * UTF-8. Tables pair an input with its exact text, and random bit patterns show that stored
 * numbers survive being written and read. Parsing tells malformed text from a well-formed number
 * that is too large, and several tests depend on that difference.
 */
#include "base/format.h"

#include <gtest/gtest.h>

#include <bit>

#include "base/errors.h"
#include "base/parse.h"
#include "base/random.h"
#include "base/time_span.h"
#include "base/utf8.h"

namespace Base {
namespace {

TEST(NumberFormatTest, WritesRealsInEachKindOfPattern) {
    // Rounding works on the shortest decimal digits, with halves going away from zero: 1.005 gives
    // 1.01, although its binary value lies just below. Each comma right before the point divides
    // by a thousand, so 1500000 becomes 1.5. With three sections the rounded value chooses: -0.2
    // rounds to 0 and takes the third.
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0.1, "", "0.1"},
        {-0.0, "", "0"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1E+15"},
        {0.0001, "R", "0.0001"},
        {-0.000015, "", "-1.5E-05"},
        {0.1, "G17", "0.10000000000000001"},
        {1e17, "G17", "1E+17"},
        {1250, "G2", "1.3E+03"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.4, "0", "0"},
        {1.005, "0.00", "1.01"},
        {999.995, "0.##", "1000"},
        {1.5, "0.##", "1.5"},
        {0.004, "0.##", "0"},
        {0.05, "#.#", ".1"},
        {1e24, "0", "1000000000000000000000000"},
        {7, "00", "07"},
        {1234567.891, "#,##0.0", "1,234,567.9"},
        {1500000, "0,,.0'M'", "1.5M"},
        {0.256, "0%", "26%"},
        {1234, "0-00", "12-34"},
        {-3, "+0;(0);none", "(3)"},
        {-0.2, "+0;(0);none", "none"},
        {-1234567.5, "N0", "-1,234,568"},
        {0.5, "F2", "0.50"},
        {0.1234, "P1", "12.3 %"},
        {12345, "e2", "1.23e+004"},
        {-infinity, "N0", "-Infinity"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
    // A float has its own shortest digits; widened to a double first, it would print as
    // 0.10000000149011612.
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    EXPECT_EQ(FormatNumber(2.675f, "F2"), "2.68");
    EXPECT_THROW(FormatNumber(1.0, "D2"), FormatError);
}

TEST(NumberFormatTest, KeepsEveryDigitOfAnInteger) {
    // The 4 counts digits and not the sign.
    EXPECT_EQ(FormatNumber(-42, "D4"), "-0042");
    EXPECT_EQ(FormatNumber(0), "0");
    EXPECT_EQ(FormatNumber(-1, "X"), "FFFFFFFF");
    // This value has no positive counterpart in its type, so it cannot be negated before writing.
    EXPECT_EQ(FormatNumber(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatNumber(UINT64_MAX), "18446744073709551615");
}

TEST(NumberFormatTest, StoredFormsReadBackExactly) {
    Random random;
    for (int round = 0; round < 2000; ++round) {
        // Raw bits reach every magnitude, which numbers drawn from a range would not. NaN is left
        // out because it does not equal itself.
        const auto wide = std::bit_cast<double>(random.NextBits());
        const auto narrow = std::bit_cast<float>(static_cast<uint32_t>(random.NextBits()));
        if (std::isnan(wide) || std::isnan(narrow)) continue;
        ASSERT_EQ(ParseDouble(FormatNumber(wide)), wide);
        ASSERT_EQ(ParseDouble(FormatNumber(wide, "G17")), wide);
        ASSERT_EQ(ParseFloat(FormatNumber(narrow)), narrow);
    }
}

TEST(SubstituteTest, FillsPlaceholdersAndRefusesBrokenOnes) {
    // Doubled braces stand for one, so `{{{2}}}` is a brace, the argument and a brace. The
    // inserted `{1}` is not filled in again.
    EXPECT_EQ(Substitute("{1:N0} for {0}, {{{2}}}", "{1}", 1200, true), "1,200 for {1}, {True}");
    // Widths count characters, not bytes: `é` has two bytes but still gets two spaces to reach 3.
    // A negative width pads on the right.
    EXPECT_EQ(Substitute(R"([{0,3}|{0,-2}|{1:mm\:ss}])", "é", TimeSpan::FromSeconds(75)), "[  é|é |01:15]");
    EXPECT_EQ(SubstituteList("{1}{0}", {"a", "b"}), "ba");
    for (const char* broken : {"{1}", "{-1}", "{0", "0}", "{}", "{name}", "{0,99999999}"}) {
        EXPECT_THROW(Substitute(broken, 1), FormatError) << broken;
    }
}

TEST(ParseTest, EachStyleTakesMoreThanTheLast) {
    // `from` is the strictest style that accepts the text. An exponent out of range gives infinity
    // or 0 and is not refused.
    const struct {
        const char* text;
        double value;
        NumberStyle from;
    } cases[] = {
        {"+1.5e+2", 150, NumberStyle::Strict},
        {"-.5", -0.5, NumberStyle::Strict},
        {"5.", 5, NumberStyle::Strict},
        {"-1e999", -infinity, NumberStyle::Strict},
        {"1e-99999999999", 0, NumberStyle::Strict},
        {" 1,200.5\n", 1200.5, NumberStyle::Usual},
        {"12-", -12, NumberStyle::Lenient},
        {"(¤12)", -12, NumberStyle::Lenient},
    };
    for (const auto& [text, value, from] : cases) {
        for (const NumberStyle style : {NumberStyle::Strict, NumberStyle::Usual, NumberStyle::Lenient}) {
            // The styles are ordered, so every style below `from` must refuse and all others must
            // agree on the value.
            EXPECT_EQ(TryParseDouble(text, style), style >= from ? std::optional(value) : std::nullopt) << text;
        }
    }
    for (const char* text : {"", ".", "-", "1e", "--1", "-1-", "(1", "0x10", "inf", "1 2", ",1"}) {
        EXPECT_FALSE(TryParseDouble(text, NumberStyle::Lenient)) << text;
    }
}

TEST(ParseTest, IntegersTellOverflowFromNonsense) {
    EXPECT_EQ(ParseInt(" -2147483648 "), INT32_MIN);
    EXPECT_EQ(ParseLong("2147483648"), 2147483648);
    // One above the largest 32-bit value: well formed, so the error is not `FormatError`.
    EXPECT_THROW(ParseInt("2147483648"), OverflowError);
    EXPECT_THROW(ParseInt("1.0"), FormatError);
    EXPECT_FALSE(TryParseInt("1,000"));
    EXPECT_EQ(TryParseBool(" FALSE"), false);
    EXPECT_FALSE(TryParseBool("1"));
}

TEST(CultureTest, FollowsTheLanguage) {
    EXPECT_EQ(FormatNumber(1234.5, "N1", Culture::Named("de_DE")), "1.234,5");
    EXPECT_EQ(Culture::Named("en-us").name, "en-US");
    EXPECT_THROW(Culture::Named("qq"), ArgumentError);
    EXPECT_FALSE(Culture::Find("not a code"));
    EXPECT_EQ(ToUpper("élite"), "ÉLITE");
    EXPECT_EQ(ToLower("KIZ", Culture::Named("tr")), "kız");
    // By bytes, the capital B would come before the small a.
    EXPECT_LT(CompareText("apple", "Banana"), 0);
}

TEST(Utf8Test, CountsCodePointsAndSurvivesMalformedBytes) {
    // Characters of one, two, three and four bytes; the last takes two units in UTF-16, hence 5.
    const std::string text = "aé€🚓";
    EXPECT_EQ(CountCodePoints(text), 4u);
    EXPECT_EQ(CountUtf16Units(text), 5u);
    EXPECT_EQ(FirstCodePoints(text, 2), "aé");
    EXPECT_EQ(FromCodePoints(ToCodePoints(text)), text);
    // The replacement character is valid in itself, so finding one does not prove that a text was
    // malformed.
    EXPECT_TRUE(IsValidUtf8(text + "\uFFFD"));
    // In turn: an overlong form, a surrogate, a sequence cut short, and a value above U+10FFFF.
    for (const char* malformed : {"\xC0\x80", "\xED\xA0\x80", "\xE2\x82", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(malformed));
    }
    EXPECT_EQ(ToCodePoints("\xE2z"), U"\uFFFDz");
}

}
}
