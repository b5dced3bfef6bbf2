/*
 * Holds the piggy bank's amount, read from the save on first use and kept in memory after that.
 * The cap and the starting amount come from a table row fetched in OnInitialise, so the amount can
 * be neither read nor set before it has run. Changes go through one setter, which applies the cap,
 * tells listeners and then hands the amount to the save.
 */
#include "template/store/template_piggy_bank_manager.h"

#include "base/maths.h"
#include "base/reflection.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/data/template_tables.h"
#include "template/startup/base_template_initialiser.h"

REGISTER_TYPE(Template::MetaDataStorageIdlePiggyBank);
REGISTER_TYPE(Template::TemplatePiggyBankManager);

namespace Template {

void MetaDataStorageIdlePiggyBank::Describe(Reflect<MetaDataStorageIdlePiggyBank>& type) {
    using Row = MetaDataStorageIdlePiggyBank;
    type.Field("initialPiggyBankCurrency", &Row::initialPiggyBankCurrency);
    type.Field("piggyBankCap", &Row::piggyBankCap);
    type.Field("areaUnlocked", &Row::areaUnlocked);
    type.Field("scUpgrade", &Row::scUpgrade);
    type.Field("hcUpgrade", &Row::hcUpgrade);
    type.Field("adWatched", &Row::adWatched);
}

void TemplatePiggyBankManager::OnInitialise() {
    BaseManager::OnInitialise();
    // The managers and the table row are all reached through this cast, so it has to come before
    // them.
    baseTemplateInitialiser = GetInitialiser().Cast<BaseTemplateInitialiser>();
    baseTemplateGameManager = baseTemplateInitialiser->BaseGameManager();
    saveGameManager = baseTemplateInitialiser->GetSaveGameManager();
    piggyBankData = baseTemplateInitialiser->TemplateMetaData()->GetSingleDataStorage<MetaDataStorageIdlePiggyBank>();
}

double TemplatePiggyBankManager::PiggyBank() {
    // The amount is kept within the cap, so a saved one beyond it, or below nothing, is damage.
    if (!piggyBank)
        piggyBank = Clamp(saveGameManager->GetFiniteDouble(PiggyBankKey, GetStartingAmount()), 0.0,
                          piggyBankData->piggyBankCap);
    return *piggyBank;
}

// With a cap of 100 and 90 held, setting 120 keeps 100, raises PiggyBankFull with 20, then
// PiggyBankHasChanged from 90 to 100. Setting 120 again raises just PiggyBankFull and writes
// nothing.
void TemplatePiggyBankManager::SetPiggyBank(double value) {
    const double previous = PiggyBank();
    if (value == previous) return;
    const double cap = piggyBankData->piggyBankCap;
    piggyBank = std::min(value, cap);
    if (value > cap) PiggyBankFull(value - cap);
    if (*piggyBank == previous) return;
    PiggyBankHasChanged(previous, *piggyBank);
    saveGameManager->SetDouble(PiggyBankKey, *piggyBank);
}

}
