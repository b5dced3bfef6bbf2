#include "template/saving/key_pattern.h"

#include <algorithm>
#include <optional>

#include "base/number_format.h"
#include "base/parse.h"
#include "base/text.h"

namespace Template {

using namespace Base;

namespace {

constexpr size_t absent = std::string::npos;

/// `range` is what stands between the brackets.
std::vector<std::string> RangeItems(const std::string& range) {
    const size_t dash = range.find('-');
    if (dash == absent) return {};
    std::string start = range.substr(0, dash);
    std::string format;
    if (const size_t quote = start.find('"', 1); start.starts_with('"') && quote != absent) {
        format = start.substr(1, quote - 1);
        start.erase(0, quote + 1);
    }
    const std::optional<int> first = TryParseInt(start);
    const std::optional<int> last = TryParseInt(range.substr(dash + 1));
    if (!first || !last) return {};

    std::vector<std::string> items;
    for (int64_t number = *first; number <= *last; ++number) items.push_back(FormatNumber(number, format));
    return items;
}

}

std::vector<std::string> ExpandKey(const std::string& expandableKey) {
    const bool isRange = expandableKey.find('[') != absent;
    const size_t open = expandableKey.find(isRange ? '[' : '{');
    if (open == absent) return {expandableKey};
    const size_t close = expandableKey.find(isRange ? ']' : '}', open);
    if (close == absent) return {};

    const std::string inner = expandableKey.substr(open + 1, close - open - 1);
    std::vector<std::string> keys;
    for (const std::string& item : isRange ? RangeItems(inner) : Split(inner, ",")) {
        const std::string narrowed = expandableKey.substr(0, open) + item + expandableKey.substr(close + 1);
        std::ranges::move(ExpandKey(narrowed), std::back_inserter(keys));
    }
    return keys;
}

}
