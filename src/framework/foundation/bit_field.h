#pragma once

#include <functional>

#include "base/bytes.h"

namespace Base {
class Json;
}

namespace Zelvoran {

/// A fixed number of bits, all clear at first. Bit 0 is the least significant of the first byte.
class BitField {
public:
    static constexpr int bitsInByte = 8;

    explicit BitField(int totalBitsAmount = 0);
    /// Has 32 bits.
    static BitField FromInt(int value);
    /// Content writes one digit for each bit, bit 0 last: "0101".
    static BitField FromJson(const Base::Json& json);
    Base::Json ToJson() const;

    /// An index outside the field throws `ArgumentOutOfRangeError`.
    bool operator[](int bitIndex) const;
    void Set(int bitIndex, bool value);

    /// Throws `InvalidOperationError` for more than 32 bits.
    int ToInt() const;
    /// Eight digits for each byte, bit 0 last.
    std::string ToString() const;

    bool operator==(const BitField&) const = default;
    size_t GetHashCode() const { return std::hash<std::string>()(Base::TextOf(bytesArray)); }

private:
    size_t ByteOf(int bitIndex) const;

    Base::Bytes bytesArray;
    int maxBits;
};

}
