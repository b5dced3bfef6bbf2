/*
 * Declares the offer rotation together with its caches and its saved state. The times, the started
 * flag, the current id and the two id sets live in the saves, and the private members hold copies
 * of some of them, so that frequent checks stay cheap. Changes should go through the setters,
 * which keep save and cache in step.
 */
#pragma once

#include "template/idle/economy/economy_part.h"

namespace Template {

/// Rotates through the timed bundles, one at a time, and grants those that are bought.
class SpecialOffers : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    /// Without the one-off offers that have been completed.
    const Rows<MetaDataStorageIdleSpecialOffer>& SpecialOfferList() const;
    const Rows<MetaDataStorageIdleSpecialOffer>& SpecialOfferAreaList() const;
    // Call it after a change to the completed ids, or the list goes on showing a one-off offer
    // that is over. References into the list end here.
    void RegenerateSpecialOfferList() { list.reset(); }
    bool HasSpecialOffer() const { return !SpecialOfferList().empty(); }
    /// The two getters need `HasSpecialOffer`.
    Shared<MetaDataStorageIdleSpecialOffer> CurrentSpecialOffer();
    void SetCurrentSpecialOffer(const Shared<MetaDataStorageIdleSpecialOffer>& offer);
    std::string CurrentSpecialOfferId() const;
    void SetCurrentSpecialOfferId(const std::string& id);
    bool StartedSpecialOffer() const;
    void SetStartedSpecialOffer(bool value);
    double SpecialOfferStartTime() const;
    void SetSpecialOfferStartTime(double value);
    double SpecialOfferEndTime() const;
    void SetSpecialOfferEndTime(double value);
    int TimeSinceSpecialOfferStart() const;
    int TimeSinceSpecialOfferEnd() const;
    const OrderedSet<std::string>& CompletedSpecialOfferSet() const;
    void SetCompletedSpecialOfferSet(OrderedSet<std::string> ids);
    const OrderedSet<std::string>& PurchasedSpecialOfferSet() const;
    void SetPurchasedSpecialOfferSet(OrderedSet<std::string> ids);

    void CheckSpecialOffer();
    void StartSpecialOffer();
    void CompleteSpecialOffer();
    void ExpireSpecialOffer(const Shared<MetaDataStorageIdleSpecialOffer>& offer);
    void ExpireSpecialOffer(const std::string& id);
    void ExpireSpecialOffer(AreaId unlockArea);
    /// Grants it.
    void SpecialOfferPurchased(const Shared<MetaDataStorageIdleSpecialOffer>& offer);
    void OnSpecialOfferPurchased(const Shared<MetaDataStorageIdleSpecialOffer>& offer);
    bool HasPuchasedSpecialOffer(const MetaDataStorageIdleSpecialOffer& offer) const;
    bool IsSpecialOfferArea(const std::string& areaId) const;
    bool HasPuchasedSpecialOfferArea(const std::string& areaId) const;

private:
    using Ids = OrderedSet<std::string>;

    // Const although it fills the cache, which is why the caches below are mutable.
    const Ids& Read(std::optional<Ids>& cache, const char* key) const;
    void Write(std::optional<Ids>& cache, const char* key, Ids ids);
    void MarkCompleted(const std::string& id);

    mutable std::optional<Rows<MetaDataStorageIdleSpecialOffer>> list;
    // Never reset, as it does not depend on which offers are completed.
    mutable std::optional<Rows<MetaDataStorageIdleSpecialOffer>> areaList;
    mutable std::optional<Ids> completed;
    mutable std::optional<Ids> purchased;
    // Empty until first asked for. It shares ownership, so the offer outlives a rebuild of the
    // list.
    Shared<MetaDataStorageIdleSpecialOffer> current;
    // Not saved: it starts as false at each launch, so that a running offer is announced again.
    bool restartedSpecialOffer = false;
};

}
