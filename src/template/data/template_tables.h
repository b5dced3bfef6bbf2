#pragma once

#include "framework/content/data/data_storage.h"
#include "template/prelude.h"

namespace Template {

/// The base of the rows of the template's own tables.
class MetaDataStorageNodeTemplate : public MetaDataStorageNode {};

class MetaDataStorageTemplateAsset : public DataStorageAsset {
public:
    const TypeInfo& BaseNodeType() const override { return TypeOf<MetaDataStorageNodeTemplate>(); }
    std::vector<std::string> NamePrefixList() const override { return {"DataStorage", "MetaDataStorageTemplate"}; }
};

/// Holds the segments, the regions' tiers and the piggy bank.
class MetaDataStorageTemplate : public MetaDataStorage {
public:
    const TypeInfo& AssetType() const override { return TypeOf<MetaDataStorageTemplateAsset>(); }
};

/// A kind of player, and what it takes to be one.
class MetaDataStorageTemplateSegment : public MetaDataStorageNodeTemplate {
public:
    static void Describe(Reflect<MetaDataStorageTemplateSegment>& type);

    std::string GetDisplayName(int, const DataStorageNodeList&) const override { return id; }
    const std::string& Id() const { return id; }
    const std::string& Variant() const { return variant; }
    /// The first day is 1. The map holds the rewarded videos by days ago.
    bool CheckRequirements(const std::string& segmentTier, int day, bool hasIapPurchase,
                           const OrderedMap<int, int>& advertCountMap, int secondsSinceAdvert) const;

    std::string id;
    std::string tier;
    std::string variant;
    bool day1 = false;
    bool hasPurchases = false;
    int oneDayAdverts = 0;
    int threeDayAdverts = 0;
    int sevenDayAdverts = 0;
    /// The most seconds since the last rewarded video; 0 for no limit.
    int timeSinceAdvert = 0;
};

class MetaDataStorageTemplateSegmentTier : public MetaDataStorageNodeTemplate {
public:
    static void Describe(Reflect<MetaDataStorageTemplateSegmentTier>& type);

    std::string GetDisplayName(int, const DataStorageNodeList&) const override { return region + " (" + tier + ")"; }

    std::string region;
    std::string tier;
};

}
