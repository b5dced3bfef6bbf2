#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/json.h"

namespace Engine {

/// The layers that have a name. Content may also use any number from 0 to 31.
namespace Layers {
constexpr int standard = 0;
constexpr int ui = 5;
constexpr int renderTexture = 8;
constexpr int character = 9;
constexpr int worldExit = 10;
constexpr int ground = 11;
constexpr int tappable = 14;

/// "Default", "UI", "RenderTexture", "Character", "World Exit", "Ground" or "Tappable".
std::optional<int> FromName(std::string_view name);
/// From a name or a number; throws `FormatError` for anything else.
int FromJson(const Base::Json& json);
}

/// A set of layers. Content writes it as a list of layers, one layer's name, or "Everything".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
    static LayerMask FromJson(const Base::Json& json);
    Base::Json ToJson() const;

    constexpr bool Contains(int layer) const { return bits & Of(layer).bits; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}
