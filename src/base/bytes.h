#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// The same bytes under the other type; nothing is checked or converted.
inline Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string TextOf(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

}
