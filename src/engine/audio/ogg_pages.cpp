/*
 * Walks the stream page by page and throws at the first thing out of order. A page's length is
 * worked out from its own header, and its stored checksum is compared with one computed over the
 * whole page. The end flag of the page just read is carried into the next round, so bytes after an
 * end page are refused, and so is a stream that stops without one.
 */
#include "engine/audio/ogg_pages.h"

#include <array>
#include <cstdint>

#include "base/errors.h"

namespace Engine {
namespace {

using Base::FormatError;

constexpr size_t PageHeaderSize = 27;
constexpr uint8_t LastPage = 4;

/// Ogg's checksum: CRC-32 with the polynomial 0x04C11DB7, most significant bit first, no inversions.
uint32_t PageChecksum(std::string_view page) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t index = 0; index < 256; ++index) {
            uint32_t value = index << 24;
            for (int bit = 0; bit < 8; ++bit) value = value & 0x80000000 ? value << 1 ^ 0x04C11DB7 : value << 1;
            entries[index] = value;
        }
        return entries;
    }();
    uint32_t crc = 0;
    for (size_t at = 0; at < page.size(); ++at) {
        // The checksum's own four bytes count as zeros.
        const uint8_t byte = at >= 22 && at < 26 ? 0 : static_cast<uint8_t>(page[at]);
        crc = crc << 8 ^ table[(crc >> 24 ^ byte) & 0xFF];
    }
    return crc;
}

// The first byte is the lowest: 78 56 34 12 reads as 0x12345678. The caller makes sure that four
// bytes lie at `at`.
uint32_t LittleEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 4; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

}

void CheckOggPages(std::string_view bytes) {
    bool ended = false;
    for (size_t at = 0; at < bytes.size();) {
        if (ended) throw FormatError("it goes on after its last page");
        if (bytes.size() - at < PageHeaderSize) throw FormatError("it is cut short");
        if (bytes.substr(at, 4) != "OggS" || bytes[at + 4] != 0) throw FormatError("a page of it is damaged");
        const size_t segments = static_cast<uint8_t>(bytes[at + 26]);
        if (bytes.size() - at < PageHeaderSize + segments) throw FormatError("it is cut short");
        size_t size = PageHeaderSize + segments;
        // Two segments of 255 and 10 bytes make a page of 27 + 2 + 255 + 10 = 294. The check above
        // has to come first, since this reads the table of lengths.
        for (size_t segment = 0; segment < segments; ++segment) size += static_cast<uint8_t>(bytes[at + 27 + segment]);
        if (bytes.size() - at < size) throw FormatError("it is cut short");
        const std::string_view page = bytes.substr(at, size);
        if (PageChecksum(page) != LittleEndian(page, 22)) throw FormatError("a page of it is damaged");
        ended = static_cast<uint8_t>(page[5]) & LastPage;
        at += size;
    }
    // Empty input ends here too, as the loop does not run.
    if (!ended) throw FormatError("it is cut short");
}

}
