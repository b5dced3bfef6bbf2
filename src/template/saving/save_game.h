#pragma once

#include <variant>

#include "template/saving/saved_collection.h"

namespace Base {
class DateTime;
}

namespace Template {

/// One value of a saved game. Through text, every integer comes back as 64 bits and every real as a double.
using SavedValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, SavedCollection>;
using SaveDatabase = OrderedMap<std::string, SavedValue>;

/// One saved game: everything the player has, by key.
class SaveGame {
public:
    /// The longest text, in bytes, that a saved value may hold, also in a list or dictionary and in its keys. An id
    /// or a list of names needs far less; one that is longer is damage, and is read as none, which is reported.
    static constexpr size_t LongestText = 65536;

    /// Empty, and named after the present moment.
    SaveGame();
    /// A text that cannot be read leaves the game empty and sets `DeserialiseException`. A value that holds a text
    /// beyond `LongestText` is left out and reported, so that every copy of it (an id goes into every analytics
    /// line) is not as long.
    static Shared<SaveGame> FromText(std::string_view contents, std::string name = DateName());
    static Shared<SaveGame> FromText(std::string_view contents, const DateTime& time);
    static Shared<SaveGame> FromText(std::string_view contents, double epochSeconds);
    /// A debug game.
    static Shared<SaveGame> FromDatabase(SaveDatabase database, std::string name);
    /// A game that a debug hook made, or not; empty without a text.
    static Shared<SaveGame> FromDebugFlag(bool debug, std::string name, std::string_view contents = {});
    /// A game set aside for testing on a development machine. Shipped builds have none.
    static std::optional<Shared<SaveGame>> LoadDebugGame() { return std::nullopt; }

    /// "Friday, 07 June 2024 09:05".
    static std::string GetDateName(const DateTime& time);
    static std::string DateName();

    bool Contains(const std::string& key) const { return Database.Contains(key); }
    void Set(const std::string& key, SavedValue value) { Database.Set(key, std::move(value)); }
    void Remove(const std::string& key) { Database.Remove(key); }
    void Clear() { Database.Clear(); }

    /// These two take either width, and saturate.
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    /// These take only their own kind, and throw `InvalidOperationError` for a stored null.
    bool GetBoolean(const std::string& key, bool defaultValue) const;
    double GetDouble(const std::string& key, double defaultValue) const;
    int64_t GetLong(const std::string& key, int64_t defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    std::any GetCollection(const std::string& key, const CollectionType& type, std::any defaultValue);

    Json ToJson() const;
    std::string Contents() const { return ToJson().ToString(); }

    /// Shown to the player who is asked to choose between two games.
    std::string Name;
    SaveDatabase Database;
    std::exception_ptr DeserialiseException;
    /// Made by a debug hook, not read from the cloud.
    bool Debug = false;

private:
    template <class T>
    T GetExact(const std::string& key, const T& defaultValue, const char* typeName) const;
};

}
