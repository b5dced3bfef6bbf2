#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Base {

/// Keeps empty pieces, so the result always has at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);
/// Replaces every occurrence; inserted text is not searched again.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToLowerAscii(std::string_view text);
/// Only ASCII letters differ in case here.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}
