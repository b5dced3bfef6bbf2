/*
 * Covers the small value types: version numbers, bit fields and the text form of dictionaries. The
 * cases centre on the rules callers depend on: when two values are equal, which input is refused
 * and with what message, and what happens at the limits of int.
 */
#include "framework/foundation/value_types.h"

#include <gmock/gmock.h>

#include "base/ordered_map.h"
#include "framework/foundation/bit_field.h"
#include "framework/foundation/version_number.h"

namespace Zelvoran {
namespace {

using namespace Base;
using namespace testing;

TEST(VersionNumberTest, ComparesByNumberAndIgnoresTrailingZeros) {
    const VersionNumber version("1. 2");
    EXPECT_EQ(version, VersionNumber("1.2.0.0"));
    // Versions that compare equal need equal hashes, so trailing zeros must be left out of the
    // hash as well.
    EXPECT_EQ(version.GetHashCode(), VersionNumber("1.2.0.0").GetHashCode());
    EXPECT_LT(version, VersionNumber("1.2.0.1"));
    // A missing component counts as 0, so the one with -1 below it sorts earlier than the plain
    // 1.2.
    EXPECT_GT(version, VersionNumber(version, -1));
    EXPECT_GT(VersionNumber("1.9") + 1, VersionNumber("1.9"));
    EXPECT_EQ(version.ToString(4), "1.2.0.0");
    // The argument is a minimum: it pads with zeros but never cuts off components.
    EXPECT_EQ(version.ToString(1), "1.2");
}

TEST(VersionNumberTest, RefusesEmptyAndOversizedComponents) {
    // The last text is one more than the largest int and must be refused, not wrapped.
    for (const char* text : {"", "1..2", "1.", "1.x", "1.2147483648"})
        EXPECT_FALSE(VersionNumber::TryParse(text)) << text;
    EXPECT_THAT([] { VersionNumber("1."); },
                ThrowsMessage<ArgumentError>(StrEq("Value: 1.: is not a valid version number")));
}

TEST(VersionNumberTest, MovesBetweenLevels) {
    // Rounding drops the last component and raises the one before it, without a decimal carry: 9
    // becomes 10. A single component has nothing to drop and stays.
    EXPECT_EQ(VersionNumber("0.9.9").Rounded().ToString(), "0.10");
    EXPECT_EQ(VersionNumber(5).Rounded().ToString(), "5");
    const VersionNumber version("1.2.3");
    EXPECT_EQ(version.ReplaceOuter(VersionNumber("1.2"), VersionNumber("4.0")).ToString(), "4.0.3");
    // The version does not begin with 2, so there is nothing to replace and it comes back
    // unchanged.
    EXPECT_EQ(version.ReplaceOuter(VersionNumber(2), VersionNumber(4)), version);
    EXPECT_FALSE(version.IsSubVersion(version));

    // A step past the largest component stays there, or the next version would sort before the one it follows.
    constexpr int largest = std::numeric_limits<int>::max();
    EXPECT_EQ((VersionNumber(largest) + 1).ToString(), std::to_string(largest));
    EXPECT_EQ((VersionNumber(-largest - 1) - 1).ToString(), std::to_string(-largest - 1));
}

TEST(BitFieldTest, CountsBitsFromTheLowEnd) {
    BitField field(12);
    for (const int bit : {0, 1, 11}) field.Set(bit, true);
    field.Set(1, false);
    // The lowest bit is written last, and the 12 bits are padded to 16 digits. Bits 11 and 0 make
    // 2048 + 1 = 2049; bit 1 was set and cleared again.
    EXPECT_EQ(field.ToString(), "0000100000000001");
    EXPECT_EQ(field.ToInt(), 2049);
    EXPECT_TRUE(field[11]);
    // Valid bits are 0 to 11; the 12 in the message is the number of bits.
    EXPECT_THAT([&] { field[12]; },
                ThrowsMessage<ArgumentOutOfRangeError>(StrEq("The bit [12] is out of range. Max bit: 12")));
    EXPECT_THROW(field.Set(-1, true), ArgumentOutOfRangeError);
    EXPECT_EQ(BitField::FromInt(-2).ToInt(), -2);
    EXPECT_THROW(BitField(33).ToInt(), InvalidOperationError);
    // The length takes part in equality, even when no bit is set.
    EXPECT_NE(BitField(11), BitField(12));
}

TEST(DictionaryExtensionsTest, LogsEntriesInTheirOwnOrder) {
    const OrderedMap<std::string, std::optional<int>> entries{{"b", 1}, {"a", std::nullopt}};
    // Insertion order is kept, b before a, and an empty optional leaves nothing after its comma.
    EXPECT_EQ(DictionaryExtensions::ToLogString(entries), "{{b, 1}, {a, }}");
}

}
}
