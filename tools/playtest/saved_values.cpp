/*
 * Reads what the game has saved and compares it as a script asks. A key is looked for in the
 * game's own database, a JSON text kept in the preferences, and then among the preferences
 * themselves.
 */
#include "saved_values.h"

#include <fmt/format.h>

#include "arguments.h"
#include "base/json.h"
#include "engine/scene/scene.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "platform/preferences.h"

namespace Playtest {

namespace {
constexpr const char* databaseKey = "TemplateSaveGameManager_Contents";
}

std::optional<std::string> SavedValue(const std::string& key) {
    // Saving first brings the database up to date with play; without a manager, the last save is
    // read.
    if (const auto manager = Engine::FindComponent<Zelvoran::SaveGameManager>()) manager->Save();
    const auto& preferences = Engine::Service<Platform::Preferences>();
    const Json database = Json::Parse(preferences.GetString(databaseKey, "{}"));
    // Text is given without its JSON quotes, so that a script can compare it as it stands.
    if (const Json* value = database.Find(key)) return value->IsText() ? value->AsText() : value->ToString();

    const Platform::Preferences::Value* setting = preferences.Find(key);
    if (!setting) return std::nullopt;
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, *setting);
}

bool Compare(const std::string& actual, const std::string& comparison, const std::string& expected) {
    const std::optional<double> left = ToNumber(actual);
    const std::optional<double> right = ToNumber(expected);
    // Two numbers are compared by value, so "1.0" equals "1"; otherwise the texts have to match
    // exactly.
    const bool isEqual = left && right ? *left == *right : actual == expected;
    if (comparison == "==") return isEqual;
    if (comparison == "!=") return !isEqual;
    if (comparison == "contains") return actual.find(expected) != std::string::npos;

    // Order needs numbers on both sides. Everything below relies on this check.
    if (!left || !right)
        throw ScriptError(fmt::format("{} and {} cannot be compared by {}", actual, expected, comparison));
    if (comparison == "<") return *left < *right;
    if (comparison == "<=") return *left <= *right;
    if (comparison == ">") return *left > *right;
    if (comparison == ">=") return *left >= *right;
    throw ScriptError(comparison + " is no comparison");
}

}
