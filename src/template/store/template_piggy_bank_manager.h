/*
 * Declares the piggy bank's table row and the manager that keeps an amount under that row's cap.
 * The manager takes the row and its fellow managers on initialisation, loads the amount when first
 * asked for it, and reports changes and overflow through two events. The inline methods that read
 * the row need OnInitialise to have run.
 */
#pragma once

#include "framework/core/base_manager.h"
#include "template/data/idle_tables.h"

namespace Zelvoran {
class SaveGameManager;
}

namespace Template {

class BaseTemplateInitialiser;
class BaseTemplateGameManager;

/// The piggy bank's one row, which is in the template's table.
class MetaDataStorageIdlePiggyBank : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdlePiggyBank>& type);

    std::string GetDisplayName(int, const DataStorageNodeList&) const override { return "Piggy Bank"; }

    // The fallback for a save that holds no amount, clamped to the cap like a saved one.
    double initialPiggyBankCurrency = 0;
    double piggyBankCap = 0;
    double areaUnlocked = 0;
    double scUpgrade = 0;
    double hcUpgrade = 0;
    double adWatched = 0;
};

/// Keeps an amount of money that grows up to a cap.
class TemplatePiggyBankManager : public BaseManager {
public:
    enum class PiggyBankCurrency { Hard, Soft };

    static constexpr const char* PiggyBankManagerKeyPrefix = "PiggyBankManager_";
    static constexpr const char* PiggyBankAmountKey = "Amount";
    /// The prefix, an underscore and the amount's name.
    static constexpr const char* PiggyBankKey = "PiggyBankManager__Amount";

    // Raised once the held amount is updated but before it goes to the save, and not when capping
    // leaves the amount as it was.
    Event<double /*from*/, double /*to*/> PiggyBankHasChanged;
    // Carries what went over the cap, and comes before PiggyBankHasChanged when one call raises
    // both. Landing exactly on the cap does not raise it.
    Event<double /*excess*/> PiggyBankFull;

    double PiggyBank();
    void SetPiggyBank(double value);
    double GetStartingAmount() const { return piggyBankData->initialPiggyBankCurrency; }
    /// False until the amount has been read.
    bool IsPiggyBankFull() const { return piggyBank == piggyBankData->piggyBankCap; }

    const Ref<BaseTemplateInitialiser>& GetBaseTemplateInitialiser() const { return baseTemplateInitialiser; }
    const Ref<BaseTemplateGameManager>& GetBaseTemplateGameManager() const { return baseTemplateGameManager; }
    const Ref<SaveGameManager>& GetSaveGameManager() const { return saveGameManager; }
    const Shared<MetaDataStorageIdlePiggyBank>& PiggyBankData() const { return piggyBankData; }

protected:
    void OnInitialise() override;

private:
    Ref<BaseTemplateInitialiser> baseTemplateInitialiser;
    Ref<BaseTemplateGameManager> baseTemplateGameManager;
    Ref<SaveGameManager> saveGameManager;
    Shared<MetaDataStorageIdlePiggyBank> piggyBankData;
    // Empty until PiggyBank() loads it, which keeps "not read yet" apart from an amount of zero.
    std::optional<double> piggyBank;
};

DESCRIBE_ENUM(TemplatePiggyBankManager::PiggyBankCurrency, Hard, Soft)

}
