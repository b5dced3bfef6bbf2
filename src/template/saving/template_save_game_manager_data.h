#pragma once

#include "template/saving/save_game.h"

namespace Template {

/// Lists the preference keys in which versions without a save database kept the game: "SaveGame/Data".
class TemplateSaveGameManagerData : public Engine::Asset {
public:
    enum class ValueType { Int, Bool, String, Float, Double, Dictionary, HashSet, List };

    static void Describe(Reflect<TemplateSaveGameManagerData>& type);

    void OnEnable() override;

    /// Only a list that is final is used.
    bool Valid() const { return complete; }
    /// With the patterns expanded.
    std::vector<std::string> Keys() const { return expandedMap.Keys(); }
    /// None for a key that is not listed or not stored, and for a collection that cannot be read.
    std::optional<SavedValue> Recover(const std::string& key) const;

private:
    bool complete = false;
    /// Keys and key patterns, each with the kind at the same place of `valueList`.
    std::vector<std::string> keyList;
    std::vector<ValueType> valueList;
    OrderedMap<std::string, ValueType> expandedMap;
};

DESCRIBE_ENUM(TemplateSaveGameManagerData::ValueType, Int, Bool, String, Float, Double, Dictionary, HashSet, List)

}
