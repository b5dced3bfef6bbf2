#pragma once

#include "base/date_time.h"
#include "framework/content/data/data_storage.h"
#include "template/prelude.h"

namespace Template {

class MetaDataStorageNodeSale : public SheetDataStorageNode {};

/// A product that is sold during a sale.
class MetaDataStorageSaleIap : public MetaDataStorageNodeSale {
public:
    static void Describe(Reflect<MetaDataStorageSaleIap>& type);

    std::string GetDisplayName(int, const DataStorageNodeList&) const override { return id; }

    std::string id;
    std::string iap;
    /// The regular product that it stands in for, if any.
    std::string replaceIap;
    bool disabled = false;
};

/// The days on which a sale is on, in the player's own time zone. All times are epoch seconds.
class MetaDataStorageSaleEntry : public MetaDataStorageNodeSale {
public:
    /// Of entries that are active together, the later kind wins.
    enum class Repeat { Weekly, Annually, None };

    static void Describe(Reflect<MetaDataStorageSaleEntry>& type);

    /// Local midnight of the date that it is in UTC at that time, as a UTC instant.
    static DateTime GetDate(double seconds);
    /// `date` in the year of `now`, unless that would move it back.
    static double AdjustAnnualDate(double date, double now);

    /// The midnights before the first day and after the last.
    double StartDate() const;
    double EndDate() const;
    const OrderedSet<Weekday>& DayOfWeekSet() const;
    /// A weekly entry is active on its weekdays also before its start date.
    bool Active(double now) const;
    bool ForcedActive() const { return false; }
    /// The end of the present repetition.
    double RelativeEndDate(double now) const;
    std::string GetDisplayName(int, const DataStorageNodeList&) const override { return iapId + " (" + code + ")"; }

    /// Names the campaign.
    std::string code;
    /// The `id` of the product's row.
    std::string iapId;
    /// Any moment of the first and the last day, in UTC. Content may write "2024-12-24".
    double startDate = 0;
    double endDate = 0;
    Repeat repeat = Repeat::Weekly;
    bool disabled = false;
    bool appleReview = false;

private:
    /// The end of the yearly window that holds `now`, if one does.
    std::optional<double> AnnualWindowEnd(double now) const;

    mutable std::optional<OrderedSet<Weekday>> cachedDayOfWeekSet;
};
DESCRIBE_ENUM(MetaDataStorageSaleEntry::Repeat, Weekly, Annually, None)

class MetaDataStorageSaleAsset : public DataStorageAsset {
public:
    const TypeInfo& BaseNodeType() const override { return TypeOf<MetaDataStorageNodeSale>(); }
    std::vector<std::string> NamePrefixList() const override { return {"DataStorage", "MetaDataStorageSale"}; }
};

/// The calendar of sales.
class MetaDataStorageSale : public DataStorage {
public:
    const TypeInfo& AssetType() const override { return TypeOf<MetaDataStorageSaleAsset>(); }

    bool Valid() const {
        return HasDataStorage<MetaDataStorageSaleIap>() && HasDataStorage<MetaDataStorageSaleEntry>();
    }
};

}
