/*
 * Turns a key pattern into the keys it stands for by replacing its first range or set with each
 * item in turn and expanding every result again. `GetRange` and `GetSet` find and parse the
 * brackets, and `ExpandKey` substitutes and recurses until neither kind of bracket is left.
 */
#include "template/saving/key_pattern.h"

#include <algorithm>

#include "base/number_format.h"
#include "base/parse.h"
#include "base/text.h"

namespace Template {

using namespace Base;

namespace {

constexpr size_t absent = std::string::npos;

}

std::string SubstringRange(const std::string& text, size_t start, size_t end) {
    return text.substr(start, end - start);
}

std::optional<KeyRange> GetRange(const std::string& key) {
    KeyRange range;
    range.startIndex = key.find('[');
    if (range.startIndex == absent) return {};
    range.endIndex = key.find(']', range.startIndex);
    // The first dash after the bracket parts the bounds, so neither the format nor the start can
    // contain one.
    const size_t dash = key.find('-', range.startIndex);
    if (range.endIndex == absent || dash == absent || dash > range.endIndex) return {};

    std::string start = SubstringRange(key, range.startIndex + 1, dash);
    // For `["00"1-3]` the start text is `"00"1`: the closing quote is at 3, the format becomes
    // `00`, and `1` is left to parse.
    if (const size_t quote = start.find('"', 1); start.starts_with('"') && quote != absent) {
        range.format = start.substr(1, quote - 1);
        start.erase(0, quote + 1);
    }
    const std::optional<int> first = TryParseInt(start);
    const std::optional<int> last = TryParseInt(SubstringRange(key, dash + 1, range.endIndex));
    if (!first || !last || *last < *first) return {};
    range.start = *first;
    range.end = *last;
    return range;
}

std::optional<KeySet> GetSet(const std::string& key) {
    const size_t open = key.find('{');
    const size_t close = open == absent ? absent : key.find('}', open);
    if (close == absent) return {};
    return KeySet{open, close};
}

std::vector<std::string> ExpandKey(const std::string& expandableKey) {
    std::vector<std::string> items;
    size_t open = 0;
    size_t close = 0;
    if (expandableKey.find('[') != absent) {
        const std::optional<KeyRange> range = GetRange(expandableKey);
        if (!range) return {};
        // The counter is wider than the bounds, so a range that ends at the largest int still
        // terminates.
        for (int64_t number = range->start; number <= range->end; ++number) {
            items.push_back(FormatNumber(number, range->format));
        }
        open = range->startIndex;
        close = range->endIndex;
    } else if (expandableKey.find('{') != absent) {
        const std::optional<KeySet> set = GetSet(expandableKey);
        if (!set) return {};
        items = Split(SubstringRange(expandableKey, set->startIndex + 1, set->endIndex), ",");
        open = set->startIndex;
        close = set->endIndex;
    } else {
        return {expandableKey};
    }

    std::vector<std::string> keys;
    for (const std::string& item : items) {
        const std::string narrowed = expandableKey.substr(0, open) + item + expandableKey.substr(close + 1);
        // `L[1-2]{a,b}` first becomes `L1{a,b}` and `L2{a,b}`, then L1a, L1b, L2a, L2b.
        std::ranges::move(ExpandKey(narrowed), std::back_inserter(keys));
    }
    return keys;
}

}
