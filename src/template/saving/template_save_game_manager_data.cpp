/*
 * Turns a stored list of preference keys and value kinds into a lookup, and reads old saves by it.
 * `OnEnable` pairs the two stored lists into `map`, where patterns stay as written, then expands
 * that into `expandedMap`, which `Recover` searches. The recording calls change `map` alone, and
 * `PrepareToWrite` turns it back into the two lists. `expandedMap` follows at the next `OnEnable`,
 * so a newly recorded key can be recovered from then on and not before.
 */
#include "template/saving/template_save_game_manager_data.h"

#include "base/reflection.h"
#include "framework/foundation/saving/player_prefs_helper.h"
#include "platform/preferences.h"
#include "template/saving/key_pattern.h"

REGISTER_TYPE(Template::TemplateSaveGameManagerData);

namespace Template {

// The two maps are not described here, because `OnEnable` derives them from the lists. A change to
// `map` is therefore written only after `PrepareToWrite`.
void TemplateSaveGameManagerData::Describe(Reflect<TemplateSaveGameManagerData>& type) {
    type.Field("ignore", &TemplateSaveGameManagerData::ignore);
    type.Field("complete", &TemplateSaveGameManagerData::complete);
    type.Field("releasedComplete", &TemplateSaveGameManagerData::releasedComplete);
    type.Field("keyList", &TemplateSaveGameManagerData::keyList);
    type.Field("valueList", &TemplateSaveGameManagerData::valueList);
}

void TemplateSaveGameManagerData::OnEnable() {
    map.Clear();
    expandedMap.Clear();
    // Keys and kinds belong together by index. With lists of different lengths no pair can be
    // relied on, so both maps stay empty and `Recover` finds nothing.
    if (keyList.size() != valueList.size()) return;
    for (size_t i = 0; i < keyList.size(); ++i) map.Set(keyList[i], valueList[i]);
    // A key that comes out twice ends the expansion; those before it stay.
    CatchAndReport("Legacy save keys", [this] {
        for (const auto& [key, valueType] : map) ExpandKey(key, valueType, expandedMap);
    });
}

// Both lists come from one map in one order, which keeps each kind at the index of its key.
void TemplateSaveGameManagerData::PrepareToWrite() {
    keyList = map.Keys();
    valueList.clear();
    for (const auto& [key, valueType] : map) valueList.push_back(valueType);
}

void TemplateSaveGameManagerData::ExpandKey(const std::string& key, ValueType valueType, KeyMap& expandedMap) {
    for (const std::string& single : Template::ExpandKey(key)) expandedMap.Add(single, valueType);
}

// Expands the whole pattern into a map that is thrown away, so the cost grows with the number of
// keys it stands for. The kind is arbitrary, as only the key is looked up.
bool TemplateSaveGameManagerData::MatchKey(const std::string& expandableKey, const std::string& key) {
    KeyMap expanded;
    try {
        ExpandKey(expandableKey, ValueType::Int, expanded);
    } catch (const ArgumentError&) {
        // A key that comes out twice ends the expansion; those before it still count.
    }
    return expanded.Contains(key);
}

bool TemplateSaveGameManagerData::IsRangeKey(const std::string& key) { return GetRange(key).has_value(); }

bool TemplateSaveGameManagerData::IsSetKey(const std::string& key) { return GetSet(key).has_value(); }

std::optional<KeyRange> TemplateSaveGameManagerData::GetRange(const std::string& key) {
    return Template::GetRange(key);
}

std::optional<KeySet> TemplateSaveGameManagerData::GetSet(const std::string& key) { return Template::GetSet(key); }

std::string TemplateSaveGameManagerData::SubstringRange(const std::string& text, size_t start, size_t end) {
    return Template::SubstringRange(text, start, end);
}

TemplateSaveGameManagerData::ValueType TemplateSaveGameManagerData::ObjectValueType(const std::string& key,
                                                                                    const SavedValue& value) {
    struct Kind {
        std::optional<ValueType> operator()(bool) const { return ValueType::Bool; }
        std::optional<ValueType> operator()(int32_t) const { return ValueType::Int; }
        // Both integer widths count as `Int`, so a key that goes from one to the other has not
        // changed its kind.
        std::optional<ValueType> operator()(int64_t) const { return ValueType::Int; }
        std::optional<ValueType> operator()(float) const { return ValueType::Float; }
        std::optional<ValueType> operator()(double) const { return ValueType::Double; }
        std::optional<ValueType> operator()(const std::string&) const { return ValueType::String; }
        std::optional<ValueType> operator()(const SavedCollection& collection) const {
            // Kinds are matched by name: the collection enumerators of both enumerations must keep
            // the same spelling, or saved collections are no longer recognised.
            return ParseEnum<ValueType>(EnumName(collection.GetKind()));
        }
        std::optional<ValueType> operator()(std::monostate) const { return {}; }
    };
    if (const std::optional<ValueType> kind = std::visit(Kind(), value)) return *kind;
    throw ArgumentError("Value for key: " + key + ": is not of a supported type (null)");
}

void TemplateSaveGameManagerData::Include(const std::string& key, const SavedValue& value) {
    if (ignore) return;
    // Brackets mark a pattern, so a real key that held one would later be expanded instead of
    // being looked up as it stands.
    if (key.find_first_of("[]") != std::string::npos) {
        throw ArgumentError("The key: " + key + ": contains invalid characters ([, ])");
    }
    const ValueType valueType = ObjectValueType(key, value);
    if (const ValueType* known = map.Find(key)) {
        // The first kind stays in the map. A key met as an int and later as a string remains
        // `Int`, and the list stops being complete.
        if (*known != valueType) Error("The key: " + key + ": has changed its type");
        return;
    }
    // A pattern already covers this key, so it needs no entry of its own; its kind is not
    // compared.
    if (expandedMap.Contains(key)) return;
    // The key is added in either case; the flags only decide whether the list still counts as
    // complete.
    if (complete && !releasedComplete) Error("The key: " + key + ": is new");
    map.Add(key, valueType);
}

void TemplateSaveGameManagerData::ReplaceKey(const std::string& key, const std::string& replaceKey) {
    // Nothing changes when the new name is already listed, which includes replacing a key by
    // itself.
    if (map.Contains(replaceKey)) return;
    // Read before the removal, since the new entry takes over the kind of the old one.
    const ValueType valueType = map.At(key);
    map.Remove(key);
    if (IsRangeKey(replaceKey) || IsSetKey(replaceKey)) {
        // Single keys that the pattern covers must go. Left in, they would come out twice in the
        // next expansion, which ends at the first repeat and loses the keys after it.
        for (const std::string& single : Template::ExpandKey(replaceKey)) map.Remove(single);
    }
    map.Add(replaceKey, valueType);
}

std::vector<std::string> TemplateSaveGameManagerData::ExpandableKeys() const {
    std::vector<std::string> keys = map.Keys();
    std::erase_if(keys, [](const std::string& key) { return !IsRangeKey(key) && !IsSetKey(key); });
    return keys;
}

// Together with `ExpandableKeys` and `OtherKeys` this splits the map without overlap: "Level3"
// lands here, "Coins" among the others, and a pattern in neither of the two.
std::vector<std::string> TemplateSaveGameManagerData::NumericKeys() const {
    std::vector<std::string> keys = map.Keys();
    std::erase_if(keys, [](const std::string& key) {
        return IsRangeKey(key) || IsSetKey(key) || key.find_first_of("0123456789") == std::string::npos;
    });
    return keys;
}

std::vector<std::string> TemplateSaveGameManagerData::OtherKeys() const {
    std::vector<std::string> keys = map.Keys();
    std::erase_if(keys, [](const std::string& key) {
        return IsRangeKey(key) || IsSetKey(key) || key.find_first_of("0123456789") != std::string::npos;
    });
    return keys;
}

std::optional<SavedValue> TemplateSaveGameManagerData::Recover(const std::string& key) const {
    const auto& preferences = Engine::Service<Platform::Preferences>();
    // Looks among the expanded keys, so it takes a single key and not the pattern that covers it.
    const ValueType* valueType = expandedMap.Find(key);
    if (!valueType || !preferences.HasKey(key)) return {};

    const auto collection = [&](SavedCollection::Kind kind) {
        std::optional<SavedValue> value;
        // Text that does not parse is reported and leaves the value empty, so one damaged
        // collection does not keep the caller from recovering other keys.
        CatchAndReport("Legacy save key " + key,
                       [&] { value = SavedCollection::Untyped(kind, Json::Parse(preferences.GetString(key))); });
        return value;
    };
    switch (*valueType) {
        case ValueType::Int: return preferences.GetInt(key);
        case ValueType::Bool: return Helper::PlayerPrefsHelper::GetBoolean(key);
        case ValueType::String: return preferences.GetString(key);
        case ValueType::Float: return preferences.GetFloat(key);
        case ValueType::Double: return Helper::PlayerPrefsHelper::GetDouble(key);
        case ValueType::Dictionary: return collection(SavedCollection::Kind::Dictionary);
        case ValueType::HashSet: return collection(SavedCollection::Kind::HashSet);
        case ValueType::List: return collection(SavedCollection::Kind::List);
    }
    // Reached only by a stored number that is none of the enumerators.
    return {};
}

}
