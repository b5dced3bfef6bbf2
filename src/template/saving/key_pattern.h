#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Template {

/// The first range of a key: `[start-end]`, or `["format"start-end]`, at `startIndex` to `endIndex` (the brackets).
struct KeyRange {
    size_t startIndex = 0;
    size_t endIndex = 0;
    int start = 0;
    int end = 0;
    std::string format;
};

/// The first set of a key: `{a,b}`, at `startIndex` to `endIndex` (the braces).
struct KeySet {
    size_t startIndex = 0;
    size_t endIndex = 0;
};

/// None when the key has no range, or one that stands for nothing (no "-", a bound that is not a whole number, an end
/// below the start).
std::optional<KeyRange> GetRange(const std::string& key);
/// None when the key has no "{" with a "}" after it.
std::optional<KeySet> GetSet(const std::string& key);
/// From `start` up to `end`, which is left out.
std::string SubstringRange(const std::string& text, size_t start, size_t end);

/// The keys that a pattern stands for, in order. `Level[1-3]` is a range, `Level["00"1-3]` one with a number format,
/// and `Slot{A,B}` a set. A pattern may hold several, and ranges go first; a malformed one stands for no key.
std::vector<std::string> ExpandKey(const std::string& expandableKey);

}
