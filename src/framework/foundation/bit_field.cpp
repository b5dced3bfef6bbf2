/*
 * Packs bits into bytes, lowest bit first, and converts them to and from integers and digit text.
 * Reads and writes go through ByteOf, which checks the index against the bit count, while text and
 * integers are built from the last byte down to the first.
 */
#include "framework/foundation/bit_field.h"

#include <bitset>

#include "base/errors.h"
#include "base/format.h"
#include "base/json.h"

namespace Zelvoran {
namespace {

constexpr int bitsInInt = 32;

}

// Rounds up to whole bytes: 8 bits take one byte, 9 take two. Zero and negative counts need the
// separate case, as the division alone would give 0 bits one byte.
BitField::BitField(int totalBitsAmount)
    : bytesArray(totalBitsAmount > 0 ? (totalBitsAmount - 1) / bitsInByte + 1 : 0), maxBits(totalBitsAmount) {}

BitField BitField::FromInt(int value) {
    BitField field(bitsInInt);
    // A negative value keeps its two's complement pattern, so -1 sets all 32 bits and ToInt
    // returns -1 again.
    for (int bit = 0; bit < bitsInInt; ++bit) field.Set(bit, value >> bit & 1);
    return field;
}

bool BitField::operator[](int bitIndex) const {
    const uint8_t byte = bytesArray.at(ByteOf(bitIndex));
    return byte >> bitIndex % bitsInByte & 1;
}

void BitField::Set(int bitIndex, bool value) {
    uint8_t& byte = bytesArray.at(ByteOf(bitIndex));
    const int mask = 1 << bitIndex % bitsInByte;
    byte = value ? byte | mask : byte & ~mask;
}

int BitField::ToInt() const {
    if (maxBits > bitsInInt) {
        throw Base::InvalidOperationError(Base::Concat(
            "By doing this you will lose the precision! Int is 32bit, and your bitfield mask is: ", maxBits));
    }
    uint32_t bits = 0;
    // The last byte goes in first and ends up highest: the bytes 0x34, 0x12 give 0x1234.
    for (auto byte = bytesArray.rbegin(); byte != bytesArray.rend(); ++byte) bits = bits << bitsInByte | *byte;
    return static_cast<int>(bits);
}

std::string BitField::ToString() const {
    std::string text;
    for (const uint8_t byte : bytesArray) text.insert(0, std::bitset<bitsInByte>(byte).to_string());
    return text;
}

size_t BitField::ByteOf(int bitIndex) const {
    // Checked against the bit count, not the byte count, so that the spare bits of the last byte
    // stay clear. Equality and the hash compare whole bytes and rely on that.
    if (bitIndex < 0 || bitIndex >= maxBits) {
        throw Base::ArgumentOutOfRangeError(
            Base::Concat("The bit [", bitIndex, "] is out of range. Max bit: ", maxBits));
    }
    return bitIndex / bitsInByte;
}

BitField BitField::FromJson(const Base::Json& json) {
    const std::string& digits = json.AsText();
    if (digits.find_first_not_of("01") != digits.npos) throw Base::FormatError("expected binary digits");
    BitField field(static_cast<int>(digits.size()));
    // Reads the text from its end, so "0101" sets bits 0 and 2.
    for (int bit = 0; bit < field.maxBits; ++bit) field.Set(bit, digits.rbegin()[bit] == '1');
    return field;
}

Base::Json BitField::ToJson() const {
    const std::string digits = ToString();
    // Cuts off the digits of the spare bits: four bits print as "00000101" and are written as
    // "0101".
    return digits.substr(digits.size() - std::max(maxBits, 0));
}

}
