/*
 * Finds the pixel size that a picture declares by reading its bytes, without decoding it.
 * `StatedPictureSize` picks the format from the leading bytes, calls the reader for that format
 * and holds the result against `PictureBound`. The readers return only sizes above 0 and throw
 * through `Refuse` for everything else, so there is no error value to test. The walk over a PNG's
 * chunks comes last, once the size is known to be within bounds, so an oversized file is refused
 * before its body is checksummed.
 */
#include "engine/render/picture_size.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <optional>

#include "base/codecs.h"
#include "base/errors.h"
#include "base/parse.h"
#include "base/text.h"

namespace Engine {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";

[[noreturn]] void Refuse(std::string_view reason) { throw FormatError(std::string(reason)); }

// Reads `count` bytes, at most 4, with the highest first: 0x01 0x02 gives 258. The range is not
// checked here, so callers must first make sure that `at + count` lies within the bytes. The cast
// to `uint8_t` keeps a byte of 0x80 or more from being sign-extended over the higher bits.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// Every field is checked, as the decoder would check it, so that the decoder never meets a header it complains of.
Vector2 PngSize(std::string_view bytes) {
    // 8 bytes of signature, 4 of length, 4 of type, 13 of data and 4 of checksum make 33, so every
    // fixed offset read below is in range.
    if (bytes.size() < 33) Refuse("it is cut short");
    if (BigEndian(bytes, 8, 4) != 13 || bytes.substr(12, 4) != "IHDR") Refuse("its header is damaged");
    // A chunk's checksum covers its type and data but not its length: bytes 12 to 28 here, with
    // the checksum itself at 29.
    const std::string_view header = bytes.substr(12, 17);
    if (Crc32({reinterpret_cast<const uint8_t*>(header.data()), header.size()}) != BigEndian(bytes, 29, 4)) {
        Refuse("its header is damaged");
    }
    const uint32_t width = BigEndian(bytes, 16, 4);
    const uint32_t height = BigEndian(bytes, 20, 4);
    if (width == 0 || height == 0) Refuse("it is empty");
    if (width > INT32_MAX || height > INT32_MAX) Refuse("its header is damaged");
    const int depth = static_cast<uint8_t>(bytes[24]);
    const int colours = static_cast<uint8_t>(bytes[25]);
    // The bit depths that PNG allows for each colour type. A palette (3) stops at 8 bits, and the
    // types with several channels (2, 4 and 6) have only 8 or 16.
    const bool isValidDepth = colours == 0   ? depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16
                              : colours == 3 ? depth == 1 || depth == 2 || depth == 4 || depth == 8
                              : colours == 2 || colours == 4 || colours == 6 ? depth == 8 || depth == 16
                                                                             : false;
    // Compression and filter method have 0 as their only value, and interlacing is 0 or 1.
    if (!isValidDepth || bytes[26] != 0 || bytes[27] != 0 || static_cast<uint8_t>(bytes[28]) > 1) {
        Refuse("its header is damaged");
    }
    // A float is exact for whole numbers up to 16,777,216, far above the longest side allowed, so
    // rounding of larger values cannot change what the bound decides.
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// That every chunk is whole, with its checksum, up to the end. The decoder would find out too, but say so on stderr.
void CheckPngChunks(std::string_view bytes) {
    for (size_t at = PngSignature.size();;) {
        // `at` never passes the end, because the length is checked before each step, so this
        // subtraction cannot wrap around.
        if (bytes.size() - at < 12) Refuse("it is cut short");
        const size_t length = BigEndian(bytes, at, 4);
        // Compared by subtraction from what is left, since adding a huge stated length to `at`
        // could overflow where `size_t` has 32 bits.
        if (length > bytes.size() - at - 12) Refuse("it is cut short");
        const std::string_view chunk = bytes.substr(at + 4, length + 4);
        if (Crc32({reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size()}) !=
            BigEndian(bytes, at + 8 + length, 4)) {
            Refuse("a part of it is damaged");
        }
        if (chunk.starts_with("IEND")) return;
        // The 12 are the length, type and checksum around the data: the header chunk of 13 bytes
        // takes `at` from 8 to 33.
        at += length + 12;
    }
}

// Walks the segments after the two-byte start marker until one is a frame header, which holds the
// size. Segments before it, such as metadata, are skipped by their stated length without a look at
// their contents.
Vector2 JpegSize(std::string_view bytes) {
    for (size_t at = 2;;) {
        while (at < bytes.size() && static_cast<uint8_t>(bytes[at]) == 0xFF) ++at;
        // Room for the marker byte and the two length bytes. A segment whose length leads past the
        // end is also caught here, on the next round.
        if (at + 3 > bytes.size()) Refuse("it is cut short");
        const int marker = static_cast<uint8_t>(bytes[at++]);
        // These markers stand alone, with no length after them, so the next marker follows at
        // once.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        // The end of the image, or the start of its scan data, came before any frame header.
        if (marker == 0xD9 || marker == 0xDA) Refuse("it states no size");
        const size_t length = BigEndian(bytes, at, 2);
        // 0xC0 to 0xCF are frame headers, except for 0xC4 (Huffman tables), 0xC8 (reserved) and
        // 0xCC (arithmetic coding conditions).
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            // From `at` come 2 bytes of length, 1 of precision, 2 of height and 2 of width, hence
            // 7; the component count makes the least length 8.
            if (length < 8 || at + 7 > bytes.size()) Refuse("it is cut short");
            const uint32_t height = BigEndian(bytes, at + 3, 2);
            const uint32_t width = BigEndian(bytes, at + 5, 2);
            if (width == 0 || height == 0) Refuse("it is empty");
            return {static_cast<float>(width), static_cast<float>(height)};
        }
        // The length counts its own two bytes. A smaller one would leave `at` inside the length
        // field, and its bytes would be taken for a marker.
        if (length < 2) Refuse("its header is damaged");
        at += length;
    }
}

/// An attribute of the root element, by its exact name.
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    for (size_t at = element.find(name); at != element.npos; at = element.find(name, at + 1)) {
        // White space before the name and `=` after it are both required, so that `stroke-width`
        // is not taken for `width`.
        const bool startsName = at > 0 && std::string_view(" \t\r\n").find(element[at - 1]) != std::string_view::npos;
        size_t next = at + name.size();
        while (next < element.size() && std::isspace(static_cast<unsigned char>(element[next]))) ++next;
        if (!startsName || next >= element.size() || element[next] != '=') continue;
        ++next;
        while (next < element.size() && std::isspace(static_cast<unsigned char>(element[next]))) ++next;
        // A value without quotes, or with no closing quote, counts as an absent attribute and ends
        // the search.
        if (next >= element.size() || (element[next] != '"' && element[next] != '\'')) return std::nullopt;
        const size_t close = element.find(element[next], next + 1);
        if (close == element.npos) return std::nullopt;
        return element.substr(next + 1, close - next - 1);
    }
    return std::nullopt;
}

/// A length in pixels at 96 to the inch; nothing for a relative one.
std::optional<double> Length(std::string_view text) {
    // The first unit that fits decides, so the empty one, which every text ends with, must stay
    // last. "72pt" gives 72 * 96 / 72 = 96 pixels. A text such as "50%" reaches the empty unit and
    // goes to the parser whole, sign included.
    static constexpr std::array<std::pair<std::string_view, double>, 7> units{
        {{"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}, {"", 1}}};
    const std::string trimmed = Trim(text);
    for (const auto& [unit, pixels] : units) {
        if (!std::string_view(trimmed).ends_with(unit)) continue;
        const std::optional<double> number =
            TryParseDouble(std::string_view(trimmed).substr(0, trimmed.size() - unit.size()), NumberStyle::Strict);
        return number ? std::optional(*number * pixels) : std::nullopt;
    }
    return std::nullopt;
}

Vector2 SvgSize(std::string_view bytes) {
    const size_t start = bytes.find("<svg");
    const size_t end = start == bytes.npos ? start : bytes.find('>', start);
    if (end == bytes.npos) Refuse("it is cut short");
    const std::string_view element = bytes.substr(start, end - start);
    const auto length = [&](std::string_view name) {
        const std::optional<std::string_view> text = Attribute(element, name);
        return text ? Length(*text) : std::nullopt;
    };
    std::optional<double> width = length("width");
    std::optional<double> height = length("height");
    // The view box fills in only a side that has no absolute length of its own. Commas become
    // spaces and empty parts are dropped, so "0, 0, 24, 24" and "0 0 24 24" both give 24 by 24.
    if (const std::optional<std::string_view> box = Attribute(element, "viewBox"); box && (!width || !height)) {
        std::vector<std::string> parts = Split(Replace(Trim(*box), ",", " "), " ");
        std::erase(parts, "");
        if (parts.size() == 4) {
            if (!width) width = TryParseDouble(parts[2], NumberStyle::Strict);
            if (!height) height = TryParseDouble(parts[3], NumberStyle::Strict);
        }
    }
    // NaN has to be refused here, since it would pass the comparison with 0 below.
    if (!width || !height || !std::isfinite(*width) || !std::isfinite(*height)) Refuse("it states no size");
    if (*width <= 0 || *height <= 0) Refuse("it is empty");
    return {static_cast<float>(std::ceil(*width)), static_cast<float>(std::ceil(*height))};
}

}

Vector2Int StatedPictureSize(std::string_view bytes, int svgScale) {
    const bool isPng = bytes.starts_with(PngSignature);
    Vector2 size;
    if (isPng) {
        size = PngSize(bytes);
    } else if (bytes.starts_with("\xFF\xD8\xFF")) {
        size = JpegSize(bytes);
    } else if (bytes.substr(0, 4096).find("<svg") != bytes.npos) {
        // The scale applies to the size already rounded up: a width of 24.2 at scale 2 gives 50,
        // not 49. A scale below 1 counts as 1.
        size = SvgSize(bytes) * static_cast<float>(std::max(svgScale, 1));
    } else {
        Refuse("it is not a PNG, JPEG or SVG picture");
    }
    // Multiplied as doubles, so that the product is exact near the limit: 8192x2048 just fits and
    // 8192x2049 does not.
    const double pixels = static_cast<double>(size.x) * size.y;
    if (std::max(size.x, size.y) > PictureBound::LongestSide || pixels > PictureBound::MostPixels) {
        Refuse(fmt::format("it is too large: {:.0f}x{:.0f} pixels, where the most is a side of {} and {} in all",
                           size.x, size.y, PictureBound::LongestSide, PictureBound::MostPixels));
    }
    if (isPng) CheckPngChunks(bytes);
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

}
