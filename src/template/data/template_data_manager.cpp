#include "template/data/template_data_manager.h"

#include "engine/content/content.h"
#include "framework/foundation/device/locale.h"

namespace Template {

REGISTER_TYPE(TemplateDataManager);

// Only content names the sheets of texts.
#define TEXT_SHEET(Name)                                \
    class Name : public LocalisationDataStorageNode {}; \
    REGISTER_TYPE(Name)
TEXT_SHEET(LocalisationAchievements);
TEXT_SHEET(LocalisationActivities);
TEXT_SHEET(LocalisationBuildings);
TEXT_SHEET(LocalisationClasses);
TEXT_SHEET(LocalisationFTUE);
TEXT_SHEET(LocalisationModifiers);
TEXT_SHEET(LocalisationObjects);
TEXT_SHEET(LocalisationVideoRewards);
TEXT_SHEET(LocalisationWorlds);
TEXT_SHEET(LocalisationZones);
TEXT_SHEET(LocalisationChangelog);
TEXT_SHEET(LocalisationGdpr);
TEXT_SHEET(LocalisationIap);
TEXT_SHEET(LocalisationIdle);
TEXT_SHEET(LocalisationLoading);
TEXT_SHEET(LocalisationLocalNotifications);
TEXT_SHEET(LocalisationShared);
TEXT_SHEET(LocalisationTemplate);
#undef TEXT_SHEET

void TemplateDataManager::OnInitialise() {
    BaseDataManager::OnInitialise();
    auto& content = Engine::Slot<Engine::Content>();
    templateLocalisationData = content.Load<LocalisationDataStorage>("data_template_localisation");
    gameLocalisationData = content.Load<LocalisationDataStorage>("data_game_localisation");

    languageNameMap = {};
    for (const auto& row : templateLocalisationData->GetDataStorage<LocalisationDataStorageLanguage>()) {
        languageNameMap.Add(row->code, row->languageName);
    }
    supportedLanguages = {};
    const OrderedSet<std::string> inTemplate = templateLocalisationData->Localisations();
    for (const std::string& language : gameLocalisationData->Localisations()) {
        if (inTemplate.Contains(language) && languageNameMap.Contains(language)) supportedLanguages.Add(language);
    }
    UpdateLanguage();
}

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
        if (std::string text = table->Translate(key); text != key) return text;
    }
    return key;
}

void TemplateDataManager::LoadRemoteData(Action<>) { throw NotImplementedError(); }

}
