#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Base {

/// Red, green, blue and alpha, each normally in 0..1. Content writes it as "#rrggbb", "#rrggbbaa" or a list.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Colour() = default;
    constexpr Colour(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Colour White() { return {1, 1, 1}; }
    static constexpr Colour Black() { return {0, 0, 0}; }
    static constexpr Colour Clear() { return {}; }
    /// "#rrggbb" or "#rrggbbaa".
    static std::optional<Colour> TryParse(std::string_view text);

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Colour&) const = default;
    constexpr Colour operator+(Colour other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Colour operator-(Colour other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Colour operator*(Colour other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Colour operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

/// A colour with eight bits a channel, as vertices and pixels hold it.
struct Colour32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Colour32() = default;
    constexpr Colour32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    Colour32(Colour colour);

    constexpr Colour ToColour() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Colour32&) const = default;
};

}
