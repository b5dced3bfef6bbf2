/*
 * Keeps a saved game as an ordered database of typed values and converts it to JSON and back.
 * Reading goes through `ReadDatabase`, which filters the members, and `ReadValue`, which picks the
 * variant's alternative; `ToJson` goes the other way through `Writer`. `FromText` stores a parsing
 * error in the game instead of passing it on, so a caller has to look at `DeserialiseException`
 * before trusting an empty database. The getters return the default for a missing key or a value
 * of another kind.
 */
#include "template/saving/save_game.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/utf8.h"
#include "platform/now.h"

namespace Template {
namespace {

/// JSON has no numbers for not-a-number and the infinities, and a bare text would come back as a text.
constexpr const char* RealTag = "Double";

// Visits a `SavedValue`. The two plain overloads win for null and collections, and the template
// takes the rest.
struct Writer {
    Json operator()(std::monostate) const { return {}; }
    Json operator()(const SavedCollection& collection) const { return collection.ToJson(); }
    template <class T>
    Json operator()(const T& value) const {
        if constexpr (std::is_floating_point_v<T>) {
            // A float is widened here, so both widths share one tag and come back as a double.
            if (!std::isfinite(value)) return Json::Object({{"$type", RealTag}, {"$value", double(value)}});
        }
        return value;
    }
};

// An object can be three things: without a tag it is an untyped dictionary, with the real tag a
// single number, and with any other tag a typed collection.
SavedValue ReadValue(Json json) {
    switch (json.GetKind()) {
        case Json::Kind::Null: return {};
        case Json::Kind::Boolean: return json.AsBoolean();
        case Json::Kind::Integer: return json.AsInteger();
        case Json::Kind::Real: return json.AsDouble();
        case Json::Kind::Text: return json.AsText();
        case Json::Kind::List: return SavedCollection::Untyped(SavedCollection::Kind::List, std::move(json));
        case Json::Kind::Object: break;
    }
    const Json* tag = json.Find("$type");
    if (!tag) return SavedCollection::Untyped(SavedCollection::Kind::Dictionary, std::move(json));
    // Has to come before `FromJson`, which would throw for this tag because it names no kind of
    // collection.
    if (tag->AsText() == RealTag) return json.At("$value").AsDouble();
    return SavedCollection::FromJson(std::move(json));
}

/// The length of the longest text in a value, its keys included.
size_t LongestTextIn(const Json& json) {
    size_t longest = json.IsText() ? json.AsText().size() : 0;
    if (json.IsList()) {
        for (const Json& item : json.Items()) longest = std::max(longest, LongestTextIn(item));
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.Members()) longest = std::max({longest, key.size(), LongestTextIn(value)});
    }
    return longest;
}

SaveDatabase ReadDatabase(std::string_view contents) {
    SaveDatabase database;
    // A blank text counts as an empty game, not as a parsing error.
    Json json = IsBlank(contents) ? Json() : Json::Parse(contents);
    if (json.IsNull()) return database;
    for (auto& [key, value] : json.Members()) {
        // Measured before `ReadValue` moves the value away. The key counts too, as it may itself
        // be the overlong text.
        const size_t longest = std::max(key.size(), LongestTextIn(value));
        if (longest > SaveGame::LongestText) {
            // Cut by code points, not bytes, so that the report does not end in half a character.
            const std::string shownKey =
                CountCodePoints(key) > 64 ? std::string(FirstCodePoints(key, 64)) + "..." : key;
            ReportCaught("Loading a saved game",
                         std::make_exception_ptr(FormatError(fmt::format(
                             "The saved value of '{}' holds a text of {} bytes, where the most is {}: it is left out",
                             shownKey, longest, SaveGame::LongestText))));
            continue;
        }
        database.Set(key, ReadValue(std::move(value)));
    }
    return database;
}

// Sets a stored null apart from a missing key, for which the getters return their default.
[[noreturn]] void ThrowNull(const std::string& key, const std::string& typeName) {
    throw InvalidOperationError("Get: " + key + ": Type: " + typeName + ": is assigned to null which is not supported");
}

}

SaveGame::SaveGame() : Name(DateName()) {}

Shared<SaveGame> SaveGame::FromText(std::string_view contents, std::string name) {
    const auto game = MakeShared<SaveGame>();
    game->Name = std::move(name);
    try {
        // If reading throws, this assignment does not happen, so the game is left empty and not
        // half filled. Errors outside `Base::Error` go on to the caller.
        game->Database = ReadDatabase(contents);
    } catch (const Base::Error&) {
        game->DeserialiseException = std::current_exception();
    }
    return game;
}

Shared<SaveGame> SaveGame::FromText(std::string_view contents, const DateTime& time) {
    return FromText(contents, GetDateName(time));
}

Shared<SaveGame> SaveGame::FromText(std::string_view contents, double epochSeconds) {
    const DateTime time = DateTime::FromEpochSeconds(epochSeconds);
    return FromText(contents, Platform::ToLocalTime(time, Engine::Service<Platform::Clock>()));
}

Shared<SaveGame> SaveGame::FromDatabase(SaveDatabase database, std::string name) {
    const auto game = MakeShared<SaveGame>();
    game->Name = std::move(name);
    game->Database = std::move(database);
    // Tells the manager that no cloud platform is waiting for an answer about this game.
    game->Debug = true;
    return game;
}

Shared<SaveGame> SaveGame::FromDebugFlag(bool debug, std::string name, std::string_view contents) {
    const Shared<SaveGame> game = FromText(contents, std::move(name));
    game->Debug = debug;
    return game;
}

std::string SaveGame::GetDateName(const DateTime& time) { return time.ToString("f"); }

std::string SaveGame::DateName() { return GetDateName(Platform::LocalNow(Engine::Service<Platform::Clock>())); }

// A value set in this session is 32 bits wide and one read from text 64, so both are looked for. A
// stored 3000000000 comes back as 2147483647.
int SaveGame::GetInt(const std::string& key, int defaultValue) const {
    const SavedValue* value = Database.Find(key);
    if (const auto* narrow = std::get_if<int32_t>(value)) return *narrow;
    if (const auto* wide = std::get_if<int64_t>(value)) return int(std::clamp<int64_t>(*wide, INT32_MIN, INT32_MAX));
    return defaultValue;
}

float SaveGame::GetFloat(const std::string& key, float defaultValue) const {
    const SavedValue* value = Database.Find(key);
    if (const auto* narrow = std::get_if<float>(value)) return *narrow;
    const auto* wide = std::get_if<double>(value);
    if (!wide) return defaultValue;
    constexpr double largest = std::numeric_limits<float>::max();
    // Converting a double beyond float's range is undefined, so 1e300 becomes the largest float.
    // Infinities and not-a-number convert as they are and skip the clamp.
    return static_cast<float>(std::isfinite(*wide) ? std::clamp(*wide, -largest, largest) : *wide);
}

// The stored alternative has to be exactly T: a stored int32 gives `GetLong` its default. `get_if`
// accepts a null pointer, so a missing key needs no check of its own.
template <class T>
T SaveGame::GetExact(const std::string& key, const T& defaultValue, const char* typeName) const {
    const SavedValue* value = Database.Find(key);
    if (const T* exact = std::get_if<T>(value)) return *exact;
    if (std::get_if<std::monostate>(value)) ThrowNull(key, typeName);
    return defaultValue;
}

bool SaveGame::GetBoolean(const std::string& key, bool defaultValue) const {
    return GetExact(key, defaultValue, "Boolean");
}

double SaveGame::GetDouble(const std::string& key, double defaultValue) const {
    return GetExact(key, defaultValue, "Double");
}

int64_t SaveGame::GetLong(const std::string& key, int64_t defaultValue) const {
    return GetExact(key, defaultValue, "Int64");
}

std::string SaveGame::GetString(const std::string& key, const std::string& defaultValue) const {
    return GetExact(key, defaultValue, "String");
}

// Not const, because the first read with a fitting type turns the stored JSON into a live
// collection in place.
std::any SaveGame::GetCollection(const std::string& key, const CollectionType& type, std::any defaultValue) {
    SavedValue* value = Database.Find(key);
    if (std::get_if<std::monostate>(value)) {
        const SavedCollection::Kind kind = SavedCollection::KindOf(type);
        // The suffix gives the number of element types: two for a dictionary, one for a set or
        // list.
        ThrowNull(key, EnumName(kind) + (kind == SavedCollection::Kind::Dictionary ? "`2" : "`1"));
    }
    SavedCollection* saved = std::get_if<SavedCollection>(value);
    const std::any* collection = saved ? saved->As(type) : nullptr;
    // A collection of another type stays stored as it was, and the caller gets the default.
    return collection ? *collection : std::move(defaultValue);
}

Json SaveGame::ToJson() const {
    Json json = Json::Object();
    json.Members().reserve(Database.size());
    // Appended without a search for duplicates, since the database's keys are already unique. This
    // also keeps their order.
    for (const auto& [key, value] : Database) json.Members().emplace_back(key, std::visit(Writer(), value));
    return json;
}

}
