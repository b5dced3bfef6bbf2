/*
 * Merges the rows of a text sheet into one table of key, language and text, and looks texts up in
 * it. Map builds that table on first use, ordinary rows first and translation rows on top.
 * Translate then walks from the chosen language through shorter codes to the default, so
 * SetLanguage has to come before it. During a content check OnAfterLoad compares the table with
 * the languages found in the rows.
 */
#include "framework/content/localisation/localisation_data_storage.h"

#include "base/culture.h"
#include "base/reflection.h"
#include "engine/content/content.h"
#include "framework/content/localisation/localisation_helper.h"

namespace Zelvoran {

REGISTER_TYPE(LocalisationDataStorage);

void LocalisationDataStorage::Describe(Reflect<LocalisationDataStorage>& type) {
    type.Field("assetHash", &LocalisationDataStorage::assetHash);
}

std::optional<std::string> LocalisationDataStorage::GetValidLocalisationCode(std::string_view languageId) {
    const std::string identifier = ToLower(languageId);
    std::optional<std::string> longest;
    for (const std::string& code : LocalisationHelper::SupportedLocalisationKeys()) {
        // "zh-hans-cn" begins with both "zh" and "zh-hans"; the longer one wins whatever the order
        // of the set.
        if (identifier.starts_with(code) && (!longest || code.size() > longest->size())) longest = code;
    }
    return longest;
}

std::optional<std::string> LocalisationDataStorage::TryGetFallbackLanguageCode(const std::string& languageCode) {
    // This test ends the chain. Without it "en-us" would give "en", which gives "en-us" again, and
    // Translate would never stop for a missing text.
    if (languageCode == DefaultLanguage) return std::nullopt;
    const size_t hyphen = languageCode.rfind('-');
    return hyphen == std::string::npos ? DefaultLanguage : languageCode.substr(0, hyphen);
}

// Codes are compared exactly and the default is in lower case, so a chosen "EN-US" has to be
// lowered to match.
void LocalisationDataStorage::SetLanguage(std::string_view languageCode) { language = ToLower(languageCode); }

std::string LocalisationDataStorage::Translate(const std::string& key) const {
    if (language.empty()) throw InvalidOperationError("The language has not been set");
    const auto* texts = Map().Find(key);
    if (!texts) return key;
    for (std::optional<std::string> code = language; code; code = TryGetFallbackLanguageCode(*code)) {
        if (const std::string* text = texts->Find(*code)) return *text;
    }
    // Reached when the key exists but neither the language, its shorter forms nor the default has
    // an entry.
    return "Missing: " + language + ": " + key;
}

void LocalisationDataStorage::OnAfterLoad() {
    // The game builds the key table at its first use, so that a fault of the table shows there.
    if (!Engine::Slot<Engine::Content>().IsChecking()) return;
    // Such a key shows its English text in that language, which only a player of it would notice.
    const OrderedSet<std::string> languages = Localisations();
    for (const auto& [key, texts] : Map()) {
        OrderedSet<std::string> given;
        for (const auto& [identifier, text] : texts) {
            // Reduces the identifier to its supported code, so a text under "en-us" counts as one
            // for "en".
            if (const auto code = GetValidLocalisationCode(identifier)) given.Add(*code);
        }
        for (const std::string& code : languages) {
            if (!given.Contains(code)) Engine::Slot<Engine::Content>().NoteLack(key + " has no text in " + code);
        }
    }
}

const LocalisationDataStorage::KeyTable& LocalisationDataStorage::Map() const {
    if (!cachedMap) {
        cachedMap.emplace();
        std::vector<Shared<LocalisationDataStorageNode>> translations;
        for (const auto& row : GetDataStorage<LocalisationDataStorageNode>()) {
            if (row.As<LocalisationDataStorageTranslation>()) {
                translations.push_back(row);
            } else {
                cachedMap->Add(row->key, row->Map());
            }
        }
        // Translations wait for this second pass because they may be stored before the row whose
        // key they extend.
        for (const auto& row : translations) {
            auto* texts = cachedMap->Find(row->key);
            if (!texts) continue;
            for (const auto& [code, text] : row->Map()) {
                // An empty cell is left out, so Translate goes on to the next fallback instead of
                // showing nothing.
                if (!text.empty()) texts->Add(code, text);
            }
        }
    }
    return *cachedMap;
}

OrderedSet<std::string> LocalisationDataStorage::Localisations() const {
    OrderedSet<std::string> codes;
    for (const auto& row : GetDataStorage<LocalisationDataStorageNode>()) {
        for (const auto& [identifier, text] : row->Map()) {
            if (const auto code = GetValidLocalisationCode(identifier)) codes.Add(*code);
        }
    }
    return codes;
}

}
