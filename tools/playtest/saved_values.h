#pragma once

#include <optional>
#include <string>

namespace Playtest {

/// From the save database, or else from the preferences beside it. A collection is given as JSON.
std::optional<std::string> SavedValue(const std::string& key);

/// By ==, !=, <, <=, >, >= or contains. Two numbers are compared as numbers, and only they have an order.
bool Compare(const std::string& actual, const std::string& comparison, const std::string& expected);

}
