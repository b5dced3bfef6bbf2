#pragma once

#include <functional>

#include "base/uri.h"

namespace Zelvoran {

namespace StringExtensions {

/// "maxQueueLength" gives "Max Queue Length".
std::string ConvertCamelCaseToHumanReadable(std::string_view currentString);
/// Both go by code points.
std::string Replace(std::string_view input, const std::function<bool(char32_t)>& function, char32_t newChar);
std::string Replace(std::string_view input, const std::function<char32_t(char32_t)>& function);

}

/// Delimiters in the given text stay delimiters: pass a value from outside through `Base::EscapeUrl` first.
namespace UriBuilderExtensions {

void AppendQuery(Base::Uri& uri, std::string_view query);
void AppendQuery(Base::Uri& uri, std::string_view prefix, std::string_view value);

}

namespace UriExtensions {
/// The first value of that name, still escaped.
std::optional<std::string> GetQuery(const Base::Uri& uri, std::string_view prefix);
}

}
