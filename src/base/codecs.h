#pragma once

#include "base/bytes.h"

namespace Base {

/// The standard alphabet, padded, on one line.
std::string ToBase64(ByteView bytes);
/// Skips white space. Throws `FormatError` for any other stray character and for wrong padding.
Bytes FromBase64(std::string_view text);

std::string ToHex(ByteView bytes);
std::string ToUpperHex(ByteView bytes);
/// 0 to 15 for a digit of either case, otherwise -1.
int HexDigitValue(char digit);
/// Throws `FormatError` for an odd length or a stray character.
Bytes FromHex(std::string_view text);

Bytes Gzip(ByteView bytes);
/// Throws `FormatError` for damaged or truncated input, and when the result would be longer than `limit`.
Bytes Gunzip(ByteView bytes, size_t limit = size_t(1) << 30);

uint32_t Crc32(ByteView bytes);

}
