#pragma once

#include <limits>

#include "template/game/sale_table.h"
#include "template/game/sale_types.h"

namespace Template {

/// The entries of one campaign whose days overlap or touch, and that therefore count down to one end.
class SaleBundle {
public:
    using Entry = Shared<MetaDataStorageSaleEntry>;

    explicit SaleBundle(const Entry& entry) { Add(entry); }

    const std::string& Code() const { return FirstEntry->code; }
    void Add(const Entry& entry);
    bool Contains(const Entry& entry) const { return EntrySet.Contains(entry); }
    bool Matches(const Entry& entry) const;

    OrderedSet<Entry> EntrySet;
    /// Those that start first and end last.
    Entry FirstEntry;
    Entry LastEntry;

private:
    double startDate = std::numeric_limits<double>::max();
    double endDate = std::numeric_limits<double>::lowest();
};

/// Knows which sales are on. Only one campaign is at a time, with all of its sales.
class SaleCalendar {
public:
    using Entry = SaleBundle::Entry;

    /// A table that is not valid is ignored.
    void SetTable(const Shared<MetaDataStorageSale>& value);
    const Shared<MetaDataStorageSale>& Table() const { return table; }
    /// These three leave out the products that are disabled, and their entries.
    const OrderedMap<std::string, SaleProduct>& SaleIapMap() const { return cachedSaleIapMap; }
    const std::vector<Entry>& SaleEntrySet() const { return cachedSaleEntrySet; }
    const std::vector<SaleBundle>& SaleBundleSet() const { return cachedSaleBundleSet; }

    /// True when the active sales have changed.
    bool Update(double now);
    /// By sale id, as of the last update.
    const OrderedMap<std::string, Entry>& ActiveSales() const { return activeSaleMap; }
    /// That of the first active sale's bundle.
    std::optional<double> EndTime(double now) const;

    bool disabled = false;

private:
    void BuildBundles();
    std::vector<Entry> BestCampaign(double now) const;

    Shared<MetaDataStorageSale> table;
    OrderedMap<std::string, SaleProduct> cachedSaleIapMap;
    std::vector<Entry> cachedSaleEntrySet;
    std::vector<SaleBundle> cachedSaleBundleSet;
    OrderedMap<std::string, Entry> activeSaleMap;
};

}
