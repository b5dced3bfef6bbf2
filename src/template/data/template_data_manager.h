#pragma once

#include "framework/content/data/base_data_manager.h"
#include "template/prelude.h"

namespace Template {

/// Translates through the game's texts and then the template's, in the player's language if both have it.
class TemplateDataManager : public BaseDataManager {
public:
    /// Always throws: the template has no remote data.
    void LoadRemoteData(Action<> onCompleteCallback) override;
    std::string Language() const override { return activeLanguage; }
    std::string LanguageCode() const override { return activeLanguageCode; }
    std::string ConvertLocalisationText(const std::string& key) const override;

    /// Picks the locale's language when both tables and the list of names have it, else the default, for both tables.
    void UpdateLanguage();
    /// Call it after the player's choice has been given to `Locale`.
    void LanguageChanged() { UpdateLanguage(); }
    /// A change takes effect at the next `LanguageChanged`.
    const OrderedSet<std::string>& SupportedLanguages() const { return supportedLanguages; }
    OrderedSet<std::string>& SupportedLanguages() { return supportedLanguages; }
    void SetSupportedLanguages(OrderedSet<std::string> value) { supportedLanguages = std::move(value); }
    /// Each language's name for itself.
    const OrderedMap<std::string, std::string>& LanguageNameMap() const { return languageNameMap; }
    OrderedMap<std::string, std::string>& LanguageNameMap() { return languageNameMap; }
    void SetLanguageNameMap(OrderedMap<std::string, std::string> value) { languageNameMap = std::move(value); }

protected:
    void OnInitialise() override;

private:
    Shared<LocalisationDataStorage> templateLocalisationData;
    Shared<LocalisationDataStorage> gameLocalisationData;
    std::string activeLanguage;
    std::string activeLanguageCode;
    OrderedSet<std::string> supportedLanguages;
    OrderedMap<std::string, std::string> languageNameMap;
};

}
