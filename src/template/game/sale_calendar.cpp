/*
 * Turns the sale table into entries and bundles, then picks the campaign that runs at a given
 * time. `SetTable` builds both once, `Update` refreshes the active sales, and `EndTime` reads what
 * the last `Update` left.
 */
#include "template/game/sale_calendar.h"

#include <algorithm>

namespace Template {

void SaleBundle::Add(const Entry& entry) {
    EntrySet.Add(entry);
    // On equal dates the entry added earlier stays first or last.
    if (entry->StartDate() < startDate) {
        startDate = entry->StartDate();
        FirstEntry = entry;
    }
    if (entry->EndDate() > endDate) {
        endDate = entry->EndDate();
        LastEntry = entry;
    }
}

bool SaleBundle::Matches(const Entry& entry) const {
    // Both ends count: a bundle from day 10 to 20 takes an entry from 20 to 30, but not one from
    // 21.
    return entry->code == Code() && entry->StartDate() <= endDate && startDate <= entry->EndDate();
}

void SaleCalendar::SetTable(const Shared<MetaDataStorageSale>& value) {
    if (table || !value || !value->Valid()) return;
    table = value;
    // Read before the entries, which are kept only if their product is listed and not disabled.
    for (const auto& row : table->GetDataStorage<MetaDataStorageSaleIap>()) {
        if (!row->disabled) cachedSaleIapMap.Add(row->id, {row->id, row->iap, row->replaceIap});
    }
    for (const Entry& entry : table->GetDataStorage<MetaDataStorageSaleEntry>()) {
        if (cachedSaleIapMap.Contains(entry->iapId)) cachedSaleEntrySet.push_back(entry);
    }
    BuildBundles();
}

void SaleCalendar::BuildBundles() {
    std::vector<Entry> byStart = cachedSaleEntrySet;
    // Start order lets chains join: 1–5, 4–8 and 7–10 make one bundle. With 7–10 placed before
    // 4–8, it would have begun its own.
    std::ranges::stable_sort(byStart, {}, [](const Entry& entry) { return entry->StartDate(); });
    for (const Entry& entry : byStart) {
        const auto bundle =
            std::ranges::find_if(cachedSaleBundleSet, [&](const SaleBundle& one) { return one.Matches(entry); });
        if (bundle == cachedSaleBundleSet.end()) {
            cachedSaleBundleSet.emplace_back(entry);
        } else {
            bundle->Add(entry);
        }
    }
}

std::vector<SaleCalendar::Entry> SaleCalendar::BestCampaign(double now) const {
    std::vector<Entry> activeSaleSet = cachedSaleEntrySet;
    std::erase_if(activeSaleSet, [&](const Entry& entry) { return disabled || !entry->Active(now); });
    if (activeSaleSet.empty()) return activeSaleSet;
    // A copy, since the erasure below moves elements. Among equal repeats the first in table order
    // wins.
    const Entry best = *std::ranges::max_element(activeSaleSet, {}, [](const Entry& entry) { return entry->repeat; });
    std::erase_if(activeSaleSet,
                  [&](const Entry& entry) { return entry->code != best->code || entry->repeat != best->repeat; });
    return activeSaleSet;
}

bool SaleCalendar::Update(double now) {
    OrderedMap<std::string, Entry> active;
    // The first entry for a product wins.
    for (const Entry& entry : BestCampaign(now)) active.TryAdd(entry->iapId, entry);
    if (active.Values() == activeSaleMap.Values()) return false;
    activeSaleMap = std::move(active);
    return true;
}

std::optional<double> SaleCalendar::EndTime(double now) const {
    if (activeSaleMap.empty()) return std::nullopt;
    for (const SaleBundle& bundle : cachedSaleBundleSet) {
        // The end is that of the whole bundle, not of the active entry.
        if (bundle.Contains(activeSaleMap.begin()->second)) return bundle.LastEntry->RelativeEndDate(now);
    }
    return std::nullopt;
}

}
