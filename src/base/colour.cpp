/*
 * Reads colours from hexadecimal text and turns channels from 0..1 into bytes.
 */
#include "base/colour.h"

#include <charconv>

#include "base/maths.h"

namespace Base {
namespace {

// The added half rounds to the nearest byte: 0.5 becomes 127.5 + 0.5, so 128.
uint8_t ToByte(float channel) { return Saturate<uint8_t>(channel * 255 + 0.5f); }

}

std::optional<Colour> Colour::TryParse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Without alpha the colour is opaque: "#102030" becomes 0x102030ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Colour32(bits >> 24, bits >> 16, bits >> 8, bits).ToColour();
}

Colour32::Colour32(Colour colour)
    : r(ToByte(colour.r)), g(ToByte(colour.g)), b(ToByte(colour.b)), a(ToByte(colour.a)) {}

}
