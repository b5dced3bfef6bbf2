#pragma once

#include <string>
#include <vector>

namespace Template {

/// The keys that a pattern stands for, in order. `Level[1-3]` is a range, `Level["00"1-3]` one with a number format,
/// and `Slot{A,B}` a set. A pattern may hold several; a malformed one stands for no key.
std::vector<std::string> ExpandKey(const std::string& expandableKey);

}
