/*
 * Loads two localisation tables, works out which languages both can serve, and translates keys
 * through them. Initialisation fills the tables, the name map and the supported set in that order,
 * because each step reads the one before; choosing the active language comes last. Later language
 * changes repeat just that last step.
 */
#include "template/data/template_data_manager.h"

#include "engine/content/content.h"
#include "framework/foundation/device/locale.h"
#include "template/data/localisation_sheets.h"

namespace Template {

REGISTER_TYPE(TemplateDataManager);

REGISTER_TYPE(LocalisationAchievements);
REGISTER_TYPE(LocalisationActivities);
REGISTER_TYPE(LocalisationBuildings);
REGISTER_TYPE(LocalisationClasses);
REGISTER_TYPE(LocalisationFTUE);
REGISTER_TYPE(LocalisationModifiers);
REGISTER_TYPE(LocalisationObjects);
REGISTER_TYPE(LocalisationVideoRewards);
REGISTER_TYPE(LocalisationWorlds);
REGISTER_TYPE(LocalisationZones);
REGISTER_TYPE(LocalisationChangelog);
REGISTER_TYPE(LocalisationGdpr);
REGISTER_TYPE(LocalisationIap);
REGISTER_TYPE(LocalisationIdle);
REGISTER_TYPE(LocalisationLoading);
REGISTER_TYPE(LocalisationLocalNotifications);
REGISTER_TYPE(LocalisationShared);
REGISTER_TYPE(LocalisationTemplate);

void TemplateDataManager::OnInitialise() {
    BaseDataManager::OnInitialise();
    auto& content = Engine::Slot<Engine::Content>();
    templateLocalisationData = content.Load<LocalisationDataStorage>("data_template_localisation");
    gameLocalisationData = content.Load<LocalisationDataStorage>("data_game_localisation");

    // Emptied first, so a second initialisation rebuilds the names instead of adding to the old
    // ones. The names come from the template's table alone.
    languageNameMap = {};
    for (const auto& row : templateLocalisationData->GetDataStorage<LocalisationDataStorageLanguage>()) {
        languageNameMap.Add(row->code, row->languageName);
    }
    supportedLanguages = {};
    const OrderedSet<std::string> inTemplate = templateLocalisationData->Localisations();
    // A language must pass all three tests. If the game has A, B and C, the template A and B, and
    // the names cover A and C, only A is supported.
    for (const std::string& language : gameLocalisationData->Localisations()) {
        if (inTemplate.Contains(language) && languageNameMap.Contains(language)) supportedLanguages.Add(language);
    }
    UpdateLanguage();
}

// One test decides both name and code, so the two always come from the same choice. Tables not yet
// loaded are skipped.
void TemplateDataManager::UpdateLanguage() {
    const bool supported = supportedLanguages.Contains(Locale::Language());
    activeLanguage = supported ? Locale::Language() : Locale::DefaultLanguage();
    activeLanguageCode = supported ? Locale::LanguageCode() : Locale::DefaultLanguageCode();
    for (const auto& table : {templateLocalisationData, gameLocalisationData}) {
        if (table) table->SetLanguage(activeLanguageCode);
    }
}

std::string TemplateDataManager::ConvertLocalisationText(const std::string& key) const {
    for (const auto& table : {gameLocalisationData, templateLocalisationData}) {
        if (!table) continue;
        // Translate signals a miss by giving back the key, so a text identical to its key also
        // falls through to the next table.
        if (std::string text = table->Translate(key); text != key) return text;
    }
    return key;
}

void TemplateDataManager::LoadRemoteData(Action<>) { throw NotImplementedError(); }

}
