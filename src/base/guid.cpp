/*
 * Makes identifiers from 16 random bytes, which come from the secure source or the caller's
 * generator; `WriteGuid` marks and prints them.
 */
#include "base/guid.h"

#include "base/codecs.h"
#include "base/crypto.h"
#include "base/random.h"

namespace Base {
namespace {

constexpr size_t guidSize = 16;

std::string WriteGuid(Bytes bytes) {
    // The marks of version 4 and of the standard variant.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    std::string text = ToHex(bytes);
    // Later positions count the hyphens already inserted, so the order must stay ascending.
    for (const size_t position : {8, 13, 18, 23}) text.insert(position, "-");
    return text;
}

}

std::string NewGuid() { return WriteGuid(SecureRandomBytes(guidSize)); }

std::string NewGuid(Random& random) {
    Bytes bytes(guidSize);
    for (uint8_t& byte : bytes) byte = random.Range(0, 256);
    return WriteGuid(std::move(bytes));
}

}
