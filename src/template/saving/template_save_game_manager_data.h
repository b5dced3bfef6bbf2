#pragma once

#include "template/saving/key_pattern.h"
#include "template/saving/save_game.h"

namespace Template {

/// Lists the preference keys in which versions without a save database kept the game: "SaveGame/Data". Tooling
/// fills the list with the recorder (`Include` and the operations after it) while the game is played, then writes it.
class TemplateSaveGameManagerData : public Engine::Asset {
public:
    enum class ValueType { Int, Bool, String, Float, Double, Dictionary, HashSet, List };
    using KeyMap = OrderedMap<std::string, ValueType>;

    static void Describe(Reflect<TemplateSaveGameManagerData>& type);

    void OnEnable() override;

    /// Only a list that is final is used.
    bool Valid() const { return complete; }
    /// With the patterns expanded.
    std::vector<std::string> Keys() const { return expandedMap.Keys(); }
    /// None for a key that is not listed or not stored, and for a collection that cannot be read.
    std::optional<SavedValue> Recover(const std::string& key) const;

    /// Adds the keys that `key` stands for. Throws `ArgumentError` at the first that is there already, and keeps those
    /// before it.
    static void ExpandKey(const std::string& key, ValueType valueType, KeyMap& expandedMap);
    static bool MatchKey(const std::string& expandableKey, const std::string& key);
    static bool IsRangeKey(const std::string& key);
    static bool IsSetKey(const std::string& key);
    /// Where the first range is, and what it counts; none when it stands for no key.
    static std::optional<KeyRange> GetRange(const std::string& key);
    /// Where the first set is; none without one.
    static std::optional<KeySet> GetSet(const std::string& key);
    static std::string SubstringRange(const std::string& text, size_t start, size_t end);

    /// Notes the kind of a value that the game has saved. Throws `ArgumentError` for a key that holds "[" or "]", and
    /// for a null.
    void Include(const std::string& key, const SavedValue& value);
    void DeleteKey(const std::string& key) { map.Remove(key); }
    /// A pattern takes the place of the single keys that it stands for.
    void ReplaceKey(const std::string& key, const std::string& replaceKey);
    std::vector<std::string> ExpandableKeys() const;
    /// The other keys, with a digit and without.
    std::vector<std::string> NumericKeys() const;
    std::vector<std::string> OtherKeys() const;
    static ValueType ObjectValueType(const std::string& key, const SavedValue& value);
    /// Puts the keys into the two lists that are written.
    void PrepareToWrite();
    /// The list is no longer known to be final. The message is for the author, who is not here to read it.
    void Error(const std::string&) { complete = false; }

    /// Recording is off.
    bool ignore = true;
    /// Keys met after completion leave the list complete.
    bool releasedComplete = false;

private:
    bool complete = false;
    /// Keys and key patterns, each with the kind at the same place of `valueList`.
    std::vector<std::string> keyList;
    std::vector<ValueType> valueList;
    KeyMap map;
    KeyMap expandedMap;
};

DESCRIBE_ENUM(TemplateSaveGameManagerData::ValueType, Int, Bool, String, Float, Double, Dictionary, HashSet, List)

}
