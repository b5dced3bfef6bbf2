/*
 * Turns bytes into Base64, hexadecimal and gzip text or data and back, and computes CRC-32
 * checksums. The text codecs work digit by digit on their own, while compression and the checksum
 * go through zlib. Both gzip directions open their stream over the caller's bytes in the same way
 * and hand it to a `StreamEnd` once it has started. Decoders throw `FormatError` for input that
 * they cannot read.
 */
#include "base/codecs.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "base/errors.h"

namespace Base {
namespace {

constexpr std::string_view base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// zlib takes 16 added to the window bits as a request for a gzip header and trailer instead of its
// own framing.
constexpr int gzipFraming = MAX_WBITS + 16;

std::string WriteHex(ByteView bytes, std::string_view digits) {
    std::string text;
    for (const uint8_t byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

/// Ends a stream however its function is left.
using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// zlib counts its input in a `uInt`, so the size is checked before the cast could cut it short.
// The stream only points at the bytes, which must outlive it.
z_stream StreamOver(ByteView bytes) {
    if (bytes.size() > INT_MAX) throw ArgumentOutOfRangeError("There is too much data for gzip");
    return {.next_in = bytes.data(), .avail_in = static_cast<uInt>(bytes.size())};
}

}

std::string ToBase64(ByteView bytes) {
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - start);
        uint32_t group = 0;
        // A short last group is filled up with zero bytes, so the digits can always be cut from 24
        // bits.
        for (size_t index = 0; index < 3; ++index) group = group << 8 | (index < count ? bytes[start + index] : 0);
        // A group of n bytes needs n + 1 digits and the rest is padding. The single byte 0x4D
        // makes the group 0x4D0000, whose first digits are 19 and 16, so the text is "TQ==".
        for (size_t index = 0; index < 4; ++index)
            text += index <= count ? base64Digits[group >> (18 - 6 * index) & 63] : '=';
    }
    return text;
}

Bytes FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits,
                  [](char character) { return std::string_view(" \t\r\n").find(character) != std::string::npos; });
    if (digits.size() % 4 != 0) throw FormatError("The Base64 text has the wrong length");
    // Two signs of padding at most are dropped; a third one stays and fails the search in the
    // alphabet below.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    Bytes bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        const size_t value = base64Digits.find(digit);
        if (value == base64Digits.npos) throw FormatError("The Base64 text has a stray character");
        bits = bits << 6 | value;
        bitCount += 6;
        // The subtraction inside the shift leaves the number of bits still waiting. After two
        // digits there are 12 bits: shifting by 4 gives the first byte, and 4 bits wait for the
        // next digit.
        if (bitCount >= 8) bytes.push_back(bits >> (bitCount -= 8));
    }
    return bytes;
}

std::string ToHex(ByteView bytes) { return WriteHex(bytes, "0123456789abcdef"); }

std::string ToUpperHex(ByteView bytes) { return WriteHex(bytes, "0123456789ABCDEF"); }

int HexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

Bytes FromHex(std::string_view text) {
    if (text.size() % 2 != 0) throw FormatError("The hexadecimal text has an odd length");
    Bytes bytes;
    for (size_t index = 0; index < text.size(); index += 2) {
        const int high = HexDigitValue(text[index]);
        const int low = HexDigitValue(text[index + 1]);
        if (high < 0 || low < 0) throw FormatError("The hexadecimal text has a stray character");
        bytes.push_back(high << 4 | low);
    }
    return bytes;
}

Bytes Gzip(ByteView bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipFraming, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw Error("Compression could not start");
    }
    const StreamEnd end(&stream, deflateEnd);
    // The bound covers the worst case for this stream's settings, so it needs the stream started
    // first. One call then has room to finish, and any status but the end is a failure.
    Bytes packed(deflateBound(&stream, bytes.size()));
    stream.next_out = packed.data();
    stream.avail_out = packed.size();
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw Error("Compression failed");
    packed.resize(stream.total_out);
    return packed;
}

Bytes Gunzip(ByteView bytes, size_t limit) {
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, gzipFraming) != Z_OK) throw Error("Decompression could not start");
    const StreamEnd end(&stream, inflateEnd);
    Bytes unpacked;
    uint8_t chunk[16384];
    while (true) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        const int status = inflate(&stream, Z_NO_FLUSH);
        // When the input runs out early, `inflate` can make no progress and reports an error
        // status, so truncated or empty data ends here and does not loop for ever.
        if (status != Z_OK && status != Z_STREAM_END) throw FormatError("The gzip data is damaged or cut short");
        unpacked.insert(unpacked.end(), chunk, stream.next_out);
        // Checked after every chunk, so the result never grows more than 16384 bytes past the
        // limit before this stops it.
        if (unpacked.size() > limit) throw FormatError("The gzip data is too large");
        if (status != Z_STREAM_END) continue;
        if (stream.avail_in == 0) return unpacked;
        // A gzip file may hold several streams, one after another.
        inflateReset(&stream);
    }
}

uint32_t Crc32(ByteView bytes) { return crc32_z(0, bytes.data(), bytes.size()); }

}
