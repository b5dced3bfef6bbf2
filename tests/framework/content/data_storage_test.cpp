/*
 * Loads typed rows from CSV and JSON content and checks how they are found, released and used for
 * translation. A sheet fills one row class, and a storage component answers queries by class from
 * its asset; the data manager holds several storages and asks them in the order of loading.
 * Translation looks for a key in the chosen language and then in the default one. Rows live no
 * longer than their storage, so a Shared row kept past an unload becomes empty.
 */
#include "framework/content/data/base_data_manager.h"
#include "framework/content/localisation/localisation_helper.h"
#include "framework/core/scenes/scene_manager.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Zelvoran;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct RoomRow : MetaDataStorageNode {
    // Names the fields that a sheet may set; a column or key without such a field is reported as a
    // fault.
    static void Describe(Reflect<RoomRow>& type) { type.Field("cost", &RoomRow::cost); }
    std::string GetDisplayName(int, const DataStorageNodeList&) const override { return "room"; }
    int cost = 0;
};
// Adds only its own field; cost comes from the base, which is why the sheet of cells can set both.
struct CellRow : RoomRow {
    static void Describe(Reflect<CellRow>& type) { type.Field("type", &CellRow::type); }
    std::string type;
};
// Adds nothing to its base, but gives the sheet of texts a class name of its own.
struct ShopTexts : LocalisationDataStorageNode {};
REGISTER_TYPE(CellRow);
REGISTER_TYPE(ShopTexts);

// Opens localLocalisationDataStorage to the tests, which set the language on it directly.
class TestDataManager : public BaseDataManager {
public:
    using BaseDataManager::localLocalisationDataStorage;

    // Drops the action without running it, so a test must not wait for remote data.
    void LoadRemoteData(Action<>) override {}
    std::string Language() const override { return ""; }
    std::string LanguageCode() const override { return ""; }
    std::string ConvertLocalisationText(const std::string& key) const override { return Translate(key); }
};

template <class Row>
std::vector<int> Costs(const std::vector<Shared<Row>>& rows) {
    std::vector<int> costs;
    // Keeps the order of the rows, since the checks tell by it which sheet or storage answered.
    for (const Shared<Row>& row : rows) costs.push_back(row->cost);
    return costs;
}

class DataStorageTest : public FrameworkTest {
public:
    DataStorageTest() {
        AddFile("cells.csv", "type,cost\nsingle,10\ndouble,20\n");
        AddFile("balance.json", R"({"type": "MetaDataStorageAsset", "dataStorageTypeList": ["RoomRow", "CellRow"],
            "sheets": {"CellRow": "cells", "ShopTexts": [], "RoomRow": [{"cost": 1}]}})");
        AddFile("rooms.template.json", R"({"MetaDataStorage": {"asset": "balance"}})");
        // Rows may be shorter than the heading: loc_gain and loc_slot have only English. Blanks
        // around a value do not belong to it, and the quotes keep the comma inside "{0} coins,
        // yes". The British text stands under "en" and not under "en-us".
        AddFile("shop.csv", R"(key,          en-us,           de,     zh, pt-br, en
                               loc_Shop_buy, Buy,             Kaufen, 买, ,
                               loc_gain,     "{0} coins, yes"
                               loc_slot,     [1]
                               loc_british,  ,                ,       ,   Olá,   Cheerio)");
        AddFile("texts.template.json", R"({"LocalisationDataStorage": {"asset": {"sheets": {"ShopTexts": "shop",
            "LocalisationDataStorageLanguage": [{"code": "en", "languageName": "English"}]}}}})");
    }

    Ref<TestDataManager> BootData() {
        Boot<SceneManager, TestDataManager>();
        return GetManager<TestDataManager>();
    }
};

TEST_F(DataStorageTest, QueriesIncludeSubclassesUnlessTheyNameASheet) {
    const auto storage = Build(R"({"template": "rooms"})")->GetComponent<MetaDataStorage>();
    // The cells count because CellRow derives from RoomRow. They come first, as their sheet does
    // in the file, although the type list has the opposite order.
    EXPECT_THAT(Costs(storage->GetDataStorage<RoomRow>()), ElementsAre(10, 20, 1));
    EXPECT_THAT(storage->asset->DataStorageTypes(), ElementsAre("RoomRow", "CellRow"));
    // Asks for the sheet of exactly this class. Rows of derived classes do not count, and the base
    // class has no sheet.
    EXPECT_THAT(storage->asset->GetSpecificDataStorage<MetaDataStorageNode>(), IsEmpty());
    EXPECT_THROW(storage->asset->GetDataStorageList<CellRow>(), InvalidCastError);
    EXPECT_THAT([&] { storage->GetSingleDataStorage<CellRow>(); },
                ThrowsMessage<InvalidOperationError>("There must be exactly 1: CellRow data entry (currently 2)"));

    const Shared<CellRow> cell = storage->GetDataStorage<CellRow>().at(1);
    EXPECT_EQ(cell->type, "double");
    EXPECT_TRUE(storage->IsOwner(cell->asset));
    // The list is handed out by reference, so clearing it removes the row of cost 1 from the asset
    // itself.
    storage->asset->GetSpecificDataStorage<RoomRow>().clear();
    EXPECT_THAT(Costs(storage->GetDataStorage<RoomRow>()), ElementsAre(10, 20));

    storage->Unload();
    // A second unload has nothing left to release and must pass quietly.
    storage->Unload();
    EXPECT_FALSE(cell);
    // A query after unloading brings the cells back as new rows, while the row cleared above stays
    // gone.
    EXPECT_THAT(Costs(storage->GetDataStorage<RoomRow>()), ElementsAre(10, 20));
}

TEST_F(DataStorageTest, FaultsNameTheSheetAndRow) {
    // Rows are counted from 0, so the fault in the second one is reported as RoomRow/1. The check
    // gathers both faults instead of stopping at the first.
    AddFile("bad.json", R"({"type": "DataStorageAsset", "sheets": {"Attic": [], "RoomRow": [{}, {"price": 1}]}})");
    EXPECT_THAT(Engine::Slot<Engine::Content>().Check(),
                testing::AllOf(testing::Contains(HasSubstr("there is no row class 'Attic'")),
                               testing::Contains(HasSubstr("sheets/RoomRow/1: RoomRow has no field 'price'"))));
}

TEST_F(DataStorageTest, TheManagerAnswersFromTheFirstStorageWithSuchRows) {
    AddFile("attic.template.json", R"({"MetaDataStorage": {"asset": {"sheets": {"RoomRow": [{"cost": 5}]}}}})");
    // The second launch starts after a shutdown and has to behave like the first, with nothing
    // left over from it.
    for (int launch = 0; launch < 2; ++launch) {
        const Ref<TestDataManager> data = BootData();
        data->LoadMetaDataStorage({}, "attic");
        data->LoadMetaDataStorage({}, "rooms");
        RunFrames(2);
        // The first storage with such rows answers alone: 5 comes from "attic", and the rooms of
        // the second storage are not added. "attic" has no cells, so the next query goes on to
        // "rooms".
        EXPECT_THAT(Costs(data->GetMetaDataStorage<RoomRow>()), ElementsAre(5));
        EXPECT_THAT(Costs(data->GetMetaDataStorage<CellRow>()), ElementsAre(10, 20));
        // Only metadata storages were loaded, so there is no application data to search.
        EXPECT_THROW(data->GetSingleApplicationDataStorage<CellRow>(), ArgumentError);

        const Shared<CellRow> cell = data->GetMetaDataStorage<CellRow>().at(0);
        EXPECT_TRUE(cell);
        // Booting without managers takes the former ones down, and with them the storage object
        // and its rows.
        Boot<>();
        EXPECT_FALSE(cell);
        EXPECT_FALSE(Engine::FindComponent<MetaDataStorage>());
    }
}

TEST_F(DataStorageTest, TranslationFallsBackToTheDefaultLanguage) {
    const auto texts = Build(R"({"template": "texts"})")->GetComponent<LocalisationDataStorage>();
    // No language has been chosen yet. This comes before the look at the key, as an unknown key
    // would otherwise be returned as it is.
    EXPECT_THROW(texts->Translate("anything"), InvalidOperationError);

    // Codes ignore case and fall back to a shorter one: "DE-de" finds "de". An empty cell falls
    // back to the default, so pt-br shows "Buy". A key that no row has comes back unchanged, and
    // case counts: loc_shop_buy is not loc_Shop_buy. "en-gb" finds the text under "en", whereas
    // "en-us" has its own empty column and no further fallback, which gives the "Missing" text.
    const std::array<const char*, 3> cases[] = {
        {"DE-de", "loc_Shop_buy", "Kaufen"}, {"zh-hans-cn", "loc_Shop_buy", "买"},
        {"pt-br", "loc_Shop_buy", "Buy"},    {"de", "loc_gain", "{0} coins, yes"},
        {"de", "loc_slot", "[1]"},           {"de", "loc_shop_buy", "loc_shop_buy"},
        {"en-gb", "loc_british", "Cheerio"}, {"en-us", "loc_british", "Missing: en-us: loc_british"}};
    for (const auto& [language, key, expected] : cases) {
        texts->SetLanguage(language);
        EXPECT_EQ(texts->Translate(key), expected);
    }

    // Regions are dropped and each language is listed once, in column order: "en-us" and "en"
    // become one entry.
    EXPECT_THAT(texts->Localisations(), ElementsAre("en", "de", "zh", "pt"));
    EXPECT_EQ(LocalisationDataStorage::GetValidLocalisationCode("zh-Hans-CN"), "zh-hans");
    EXPECT_EQ(LocalisationDataStorage::GetValidLocalisationCode("fil"), "fi");
    // An unknown code gives an empty result and is not replaced by the default language.
    EXPECT_FALSE(LocalisationDataStorage::GetValidLocalisationCode("no"));
}

// A key that a language lacks would show its English text there; only the check would ever say so.
TEST_F(DataStorageTest, TheCheckNamesEveryKeyThatALanguageLacks) {
    AddFile("menu.csv", R"(key,       en-us, de
                           loc_open,  Open,  Öffnen
                           loc_shut,  Shut
                           loc_later, ,      Später)");
    // Has loc_shut a second time, again without German, yet the fault must be named once.
    AddFile("more.csv", "key,de\nloc_shut,\nloc_stray,Irrläufer\n");
    AddFile("menu.template.json", R"({"LocalisationDataStorage": {"asset": {"type": "LocalisationDataStorageAsset",
        "sheets": {"ShopTexts": "menu", "LocalisationDataStorageTranslation": "more"}}}})");
    std::vector<std::string> lacks;
    for (const std::string& fault : Engine::Slot<Engine::Content>().Check()) {
        // The check covers all content, including the files that the fixture adds, so only the
        // faults of this template are kept.
        if (fault.starts_with("menu.template.json")) lacks.push_back(fault);
    }
    EXPECT_THAT(lacks, ElementsAre("menu.template.json: loc_shut has no text in de",
                                   "menu.template.json: loc_later has no text in en"));
}

TEST_F(DataStorageTest, AKeyThatTwoRowsHaveFailsTheFirstTranslationAndNotTheLoad) {
    AddFile("twice.csv", "key,en-us\nloc_go,Go\nloc_go,Again\nloc_stop,Stop\n");
    AddFile("twice.template.json", R"({"LocalisationDataStorage": {"asset": {"sheets": {"ShopTexts": "twice"}}}})");
    const auto texts = Build(R"({"template": "twice"})")->GetComponent<LocalisationDataStorage>();
    texts->SetLanguage("en-us");
    // The table of keys is filled row by row on the first translation, not on loading, and filling
    // stops at the second loc_go.
    EXPECT_THROW(texts->Translate("loc_go"), ArgumentError);
    // The table is not filled again: "Go" from the first row is in it, while loc_stop came after
    // the duplicate and is returned as a bare key.
    EXPECT_EQ(texts->Translate("loc_go"), "Go");
    EXPECT_EQ(texts->Translate("loc_stop"), "loc_stop");
}

TEST_F(DataStorageTest, AStringKeepsItsTextUntilRefreshed) {
    const Ref<TestDataManager> data = BootData();
    data->LoadLocalLocalisationStorage({}, "texts");
    RunFrames(2);
    data->localLocalisationDataStorage->SetLanguage("de");

    // Joins "loc", the group as written and the name in lower case: "Shop" and "Buy" give
    // loc_Shop_buy.
    LocalisationString buy = LocalisationHelper::FormatLocalisationKey("Shop", "Buy");
    // Before Initialise there is nothing to translate with, so the key is shown behind a star.
    EXPECT_EQ(buy.Value(), "*loc_Shop_buy");
    buy.Initialise(data);
    EXPECT_EQ(buy.Value(), "Kaufen");
    data->localLocalisationDataStorage->SetLanguage("en-us");
    EXPECT_EQ(buy.Value(), "Kaufen");
    buy.Refresh();
    EXPECT_EQ(buy.Value(), "Buy");
    // Takes over the other string's key but keeps its own link to the manager: the string copied
    // from was not initialised, and the text is translated all the same.
    buy.Copy(LocalisationString("loc_slot"));
    EXPECT_EQ(buy.Value(), "[1]");
}

}
}
