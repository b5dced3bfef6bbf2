/*
 * Boots a scene with two localisation assets, a shared one and the game's own, and reads texts
 * back in several languages. The CSV files and the assets that name them are added before
 * BootScene. Each change of Locale is followed by LanguageChanged or UpdateLanguage, which makes
 * the manager choose its language again.
 */
#include "framework/foundation/device/locale.h"
#include "support/framework/framework_test.h"
#include "template/data/template_data_manager.h"

namespace Template {
namespace {

using LanguageTest = Testing::FrameworkTest;

TEST_F(LanguageTest, OffersOnlyListedLanguagesOfBothTablesAndPrefersTheGamesText) {
    // Ends inside the sheets object, so each use adds its own sheets and the closing braces.
    const std::string open =
        R"({"LocalisationDataStorage": {"asset": {"type": "LocalisationDataStorageAsset", "sheets": {)";
    AddFile("common.csv", "key,en-us,de,fr,it\nshop,Shop,Laden,Magasin,Negozio\nyes,Yes,Ja,Oui,Si\n");
    AddFile("own.csv", "key,en-us,de,it\nshop,Armoury,Kammer,Armeria\n");
    AddFile("data_template_localisation.template.json", open + R"("LocalisationShared": "common",
        "LocalisationDataStorageLanguage": [{"code": "en"}, {"code": "de"}, {"code": "fr"}]}}}})");
    AddFile("data_game_localisation.template.json", open + R"("LocalisationObjects": "own"}}}})");
    BootScene<TemplateDataManager>();
    const auto data = GetManager<TemplateDataManager>();

    // French is listed but has no column in own.csv, and Italian has columns in both tables but is
    // not listed, so both fall back to English. In German, shop comes from the game's table and
    // yes from the shared one.
    for (const auto& [language, texts] : {std::pair("de", "Kammer Ja"), {"fr", "Armoury Yes"}, {"it", "Armoury Yes"}}) {
        Locale::SetLanguage(language);
        data->LanguageChanged();
        EXPECT_EQ(data->ConvertLocalisationText("shop") + " " + data->ConvertLocalisationText("yes"), texts);
    }

    // A language that is no longer offered falls back to the default at the next choice.
    data->SupportedLanguages().Remove("de");
    Locale::SetLanguage("de");
    data->UpdateLanguage();
    EXPECT_EQ(data->Language() + " " + data->ConvertLocalisationText("shop"), "en Armoury");
}

TEST_F(LanguageTest, ATableOfTranslationsAddsALanguageToTheKeysThatEachAssetHas) {
    const std::string open =
        R"({"LocalisationDataStorage": {"asset": {"type": "LocalisationDataStorageAsset", "sheets": {)";
    AddFile("common.csv", "key,en-us\nshop,Shop\nyes,Yes\n");
    AddFile("own.csv", "key,en-us\narmoury,Armoury\n");
    // Both assets name this sheet, and each takes from it only the keys it already has: shop goes
    // to the shared one and armoury to the game's. The key nowhere belongs to neither and reads
    // back as itself, and the empty cell for yes leaves the English text in place.
    AddFile("more.csv", "key,de\nshop,Laden\narmoury,Kammer\nnowhere,Nirgends\nyes,\n");
    AddFile("data_template_localisation.template.json", open + R"("LocalisationShared": "common",
        "LocalisationDataStorageTranslation": "more",
        "LocalisationDataStorageLanguage": [{"code": "en"}, {"code": "de"}]}}}})");
    AddFile("data_game_localisation.template.json",
            open + R"("LocalisationObjects": "own", "LocalisationDataStorageTranslation": "more"}}}})");
    BootScene<TemplateDataManager>();
    const auto data = GetManager<TemplateDataManager>();

    EXPECT_TRUE(data->SupportedLanguages().Contains("de"));
    Locale::SetLanguage("de");
    data->LanguageChanged();
    const auto texts = [&] {
        std::string joined;
        for (const char* key : {"shop", "armoury", "yes", "nowhere"})
            joined += data->ConvertLocalisationText(key) + " ";
        return joined;
    };
    EXPECT_EQ(texts(), "Laden Kammer Yes nowhere ");
    Locale::SetLanguage("en");
    data->LanguageChanged();
    EXPECT_EQ(texts(), "Shop Armoury Yes nowhere ");
}

}
}
