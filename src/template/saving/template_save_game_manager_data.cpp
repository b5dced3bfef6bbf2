#include "template/saving/template_save_game_manager_data.h"

#include "base/reflection.h"
#include "framework/foundation/saving/player_prefs_helper.h"
#include "platform/preferences.h"
#include "template/saving/key_pattern.h"

REGISTER_TYPE(Template::TemplateSaveGameManagerData);

namespace Template {

void TemplateSaveGameManagerData::Describe(Reflect<TemplateSaveGameManagerData>& type) {
    type.Field("complete", &TemplateSaveGameManagerData::complete);
    type.Field("keyList", &TemplateSaveGameManagerData::keyList);
    type.Field("valueList", &TemplateSaveGameManagerData::valueList);
}

void TemplateSaveGameManagerData::OnEnable() {
    expandedMap.Clear();
    if (keyList.size() != valueList.size()) return;
    // A key that comes out twice ends the expansion; those before it stay.
    CatchAndReport("Legacy save keys", [this] {
        for (size_t i = 0; i < keyList.size(); ++i) {
            for (const std::string& key : ExpandKey(keyList[i])) expandedMap.Add(key, valueList[i]);
        }
    });
}

std::optional<SavedValue> TemplateSaveGameManagerData::Recover(const std::string& key) const {
    const auto& preferences = Engine::Service<Platform::Preferences>();
    const ValueType* valueType = expandedMap.Find(key);
    if (!valueType || !preferences.HasKey(key)) return {};

    const auto collection = [&](SavedCollection::Kind kind) {
        std::optional<SavedValue> value;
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
    return {};
}

}
