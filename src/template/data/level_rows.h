/*
 * Declares one row type for each stat that is bought level by level. MetaDataStorageIdleUpgrade
 * holds what levels share, a cost and display data; intermediate classes add an amount, a rate or
 * a class multiplier. The classes at the end of the chain are mostly empty and exist to give each
 * stat a distinct type. Code can therefore handle any capacity row through the capacity base,
 * while reflection still tells the stats apart.
 */
#pragma once

#include "template/data/idle_tables.h"

namespace Template {

/// One level of a stat.
class MetaDataStorageIdleUpgrade : public MetaDataStorageNodeIdle {
public:
    static void Describe(Reflect<MetaDataStorageIdleUpgrade>& type);

    // Derived rows inherit this label unless they override it, as the class multiplier and the
    // area gate do.
    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    double cost = 0;
    double display = 0;
    std::string displayName;
};

class MetaDataStorageIdleCapacity : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Reflect<MetaDataStorageIdleCapacity>& type);

    // A whole number, unlike the double multiplier and time of a rate row.
    int amount = 0;
};

class MetaDataStorageIdleRate : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Reflect<MetaDataStorageIdleRate>& type);

    double multiplier = 0;
    // Starts at 0, so code that divides by it has to allow for a row that leaves it unset.
    double time = 0;
};

// Also has a field called multiplier but is unrelated to MetaDataStorageIdleRate, so it has no
// time and cannot be passed as a rate.
class MetaDataStorageIdleCharacterClassMultiplier : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Reflect<MetaDataStorageIdleCharacterClassMultiplier>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    double multiplier = 0;
};

// These subclasses add no fields; the type alone says which stat a row belongs to. Choosing the
// base decides the columns: a rate has multiplier and time, a capacity has amount.
class MetaDataStorageIdleInputRate : public MetaDataStorageIdleRate {};
class MetaDataStorageIdleInputCapacity1 : public MetaDataStorageIdleCapacity {};
class MetaDataStorageIdleInputCapacity2 : public MetaDataStorageIdleCapacity {};
class MetaDataStorageIdleInput2Rate : public MetaDataStorageIdleRate {};
class MetaDataStorageIdleInput2Capacity1 : public MetaDataStorageIdleCapacity {};
class MetaDataStorageIdleInput2Capacity2 : public MetaDataStorageIdleCapacity {};
class MetaDataStorageIdleInput3Rate : public MetaDataStorageIdleRate {};
class MetaDataStorageIdleInput3Capacity1 : public MetaDataStorageIdleCapacity {};
class MetaDataStorageIdleProcessingRate : public MetaDataStorageIdleRate {};
class MetaDataStorageIdleProcessingCapacity1 : public MetaDataStorageIdleCapacity {};
class MetaDataStorageIdleProcessingCapacity2 : public MetaDataStorageIdleCapacity {};
class MetaDataStorageIdleOutputRate : public MetaDataStorageIdleRate {};
class MetaDataStorageIdleOutputCapacity1 : public MetaDataStorageIdleCapacity {};
class MetaDataStorageIdleOutputCapacity2 : public MetaDataStorageIdleCapacity {};
class MetaDataStorageIdleDeliveryRate : public MetaDataStorageIdleRate {};
class MetaDataStorageIdleDeliveryCapacity1 : public MetaDataStorageIdleCapacity {};
class MetaDataStorageIdleDeliveryCapacity2 : public MetaDataStorageIdleCapacity {};
class MetaDataStorageIdleCharacterClassRateModifier : public MetaDataStorageIdleCharacterClassMultiplier {};
class MetaDataStorageIdleCharacterClassValueModifier : public MetaDataStorageIdleCharacterClassMultiplier {};

class MetaDataStorageIdleProduct : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Reflect<MetaDataStorageIdleProduct>& type);

    double value = 0;
    // Separate from the inherited display field; a product row carries both.
    double displayMultiplier = 0;
    int nextMilestone = 0;
    int lastMilestone = 0;
};

class MetaDataStorageIdlePremiumProductMultiplier : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Reflect<MetaDataStorageIdlePremiumProductMultiplier>& type);

    // Bound apart from displayMultiplier, so changing one does not change the other: the table has
    // to set both.
    double productMultiplier = 0;
    double displayMultiplier = 0;
};

/// The gate of one area.
class MetaDataStorageIdleInput3Modifier : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Reflect<MetaDataStorageIdleInput3Modifier>& type);

    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;

    // Also supplies the row's label, so a row left at the default is labelled with the name of
    // Area_Null.
    AreaId id = AreaId::Area_Null;
    int unlockLevel = 0;
    // These two prices come on top of the inherited cost; the three fields are independent.
    double inputRateCost = 0;
    double inputCapacityCost = 0;
};

}
