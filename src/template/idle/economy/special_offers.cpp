/*
 * Runs a rotation of timed offers, with its state in the saves. CheckSpecialOffer is the driver:
 * it waits out the delay since the last end, starts the current offer, and completes it once its
 * duration has passed, which moves the rotation on to the next one. SpecialOfferPurchased records
 * a purchase and pays out its currencies, while OnSpecialOfferPurchased retires the offer and
 * unlocks its area. The lists and id sets are built on first use and then cached, so a completed
 * one-off offer leaves the list only after RegenerateSpecialOfferList.
 */
#include "template/idle/economy/special_offers.h"

#include <algorithm>

#include "base/maths.h"
#include "base/text.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/data/reward_rows.h"
#include "template/idle/economy/economy.h"

namespace Template {

namespace {

using Offer = MetaDataStorageIdleSpecialOffer;

// Those read every frame are kept as strings, so that a read builds none.
const std::string currentKey = "IdleGameManager_CurrentSpecialOffer";
// A plain literal will do for these two: after the first read their sets come from the cache.
constexpr const char* completedKey = "IdleGameManager_CompletedSpecialOffer";
constexpr const char* purchasedKey = "IdleGameManager_PurchasedSpecialOffer";
const std::string startedSpecialOfferKey = "IdleGameManager_SpecialOfferStarted";
const std::string specialOfferStartTimeKey = "IdleGameManager_SpecialOfferStartTime";
const std::string specialOfferEndTimeKey = "IdleGameManager_SpecialOfferEndTime";

// A start or end that lies in the future, as after the clock was set back, counts as 0 seconds
// ago, and so does a difference that is not finite.
int WholeSeconds(double seconds) { return std::isfinite(seconds) ? std::max(0, Saturate(seconds)) : 0; }

// An offer or product without an area matches no name.
bool Names(std::optional<AreaId> area, const std::string& name) { return area && EnumName(*area) == name; }

Shared<Offer> FindOffer(const Rows<Offer>& offers, const std::string& id) {
    const auto found = std::ranges::find_if(offers, [&](const auto& offer) { return offer->id == id; });
    return found == offers.end() ? nullptr : *found;
}

}

// The reference points into the cache, which RegenerateSpecialOfferList destroys. Copy whatever
// must outlive a call that can expire an offer.
const Rows<Offer>& SpecialOffers::SpecialOfferList() const {
    if (!list) {
        list = economy.host.Tables().GetDataStorage<Offer>();
        std::erase_if(
            *list, [&](const auto& offer) { return offer->oneOff && CompletedSpecialOfferSet().Contains(offer->id); });
    }
    return *list;
}

// Completed one-off offers stay in this list on purpose. Without them, an area from such an offer
// would stop counting as a special offer area, and Progression would judge it by its saved flag
// instead.
const Rows<Offer>& SpecialOffers::SpecialOfferAreaList() const {
    if (!areaList) {
        areaList = economy.host.Tables().GetDataStorage<Offer>();
        std::erase_if(*areaList, [](const auto& offer) { return !offer->UnlockArea(); });
    }
    return *areaList;
}

// Looks in the cache, then for the saved id, then falls back on the first offer, which it also
// saves. The fallback serves a saved id that is no longer in the list.
Shared<Offer> SpecialOffers::CurrentSpecialOffer() {
    if (!current) current = FindOffer(SpecialOfferList(), CurrentSpecialOfferId());
    if (!current) SetCurrentSpecialOffer(SpecialOfferList().at(0));
    return current;
}

void SpecialOffers::SetCurrentSpecialOffer(const Shared<Offer>& offer) {
    SetCurrentSpecialOfferId(offer->id);
    current = offer;
}

std::string SpecialOffers::CurrentSpecialOfferId() const {
    // The default is worked out before the save is read, so an empty list throws here even when an
    // id is saved.
    return economy.Saves().GetString(currentKey, SpecialOfferList().at(0)->id);
}

// Changes the save alone: an offer already held in `current` is still the one that
// CurrentSpecialOffer returns.
void SpecialOffers::SetCurrentSpecialOfferId(const std::string& id) { economy.Saves().SetString(currentKey, id); }

bool SpecialOffers::StartedSpecialOffer() const { return economy.Saves().GetBoolean(startedSpecialOfferKey); }

void SpecialOffers::SetStartedSpecialOffer(bool value) { economy.Saves().SetBoolean(startedSpecialOfferKey, value); }

double SpecialOffers::SpecialOfferStartTime() const {
    // With no start saved, now stands in for it, so no time seems to have passed.
    return economy.Saves().GetFiniteDouble(specialOfferStartTimeKey, economy.Now());
}

void SpecialOffers::SetSpecialOfferStartTime(double value) {
    economy.Saves().SetDouble(specialOfferStartTimeKey, value);
}

double SpecialOffers::SpecialOfferEndTime() const {
    return economy.Saves().GetFiniteDouble(specialOfferEndTimeKey, economy.Now());
}

void SpecialOffers::SetSpecialOfferEndTime(double value) { economy.Saves().SetDouble(specialOfferEndTimeKey, value); }

int SpecialOffers::TimeSinceSpecialOfferStart() const { return WholeSeconds(economy.Now() - SpecialOfferStartTime()); }

int SpecialOffers::TimeSinceSpecialOfferEnd() const { return WholeSeconds(economy.Now() - SpecialOfferEndTime()); }

// The saved form is the ids joined by "|", so an id must not contain that character: "a|b" is read
// as the two ids a and b. Empty pieces are dropped.
const SpecialOffers::Ids& SpecialOffers::Read(std::optional<Ids>& cache, const char* key) const {
    if (!cache) {
        cache.emplace();
        for (const std::string& id : Split(economy.Saves().GetString(key), "|")) {
            if (!id.empty()) cache->Add(id);
        }
    }
    return *cache;
}

void SpecialOffers::Write(std::optional<Ids>& cache, const char* key, Ids ids) {
    // Saved before the move, which leaves `ids` without its contents.
    economy.Saves().SetString(key, Join(ids.ToList(), "|"));
    cache = std::move(ids);
}

const SpecialOffers::Ids& SpecialOffers::CompletedSpecialOfferSet() const { return Read(completed, completedKey); }

void SpecialOffers::SetCompletedSpecialOfferSet(Ids ids) { Write(completed, completedKey, std::move(ids)); }

const SpecialOffers::Ids& SpecialOffers::PurchasedSpecialOfferSet() const { return Read(purchased, purchasedKey); }

void SpecialOffers::SetPurchasedSpecialOfferSet(Ids ids) { Write(purchased, purchasedKey, std::move(ids)); }

void SpecialOffers::MarkCompleted(const std::string& id) {
    // A copy, because the getter hands out the cache as const. The offer list is not rebuilt here;
    // callers do that afterwards.
    Ids ids = CompletedSpecialOfferSet();
    ids.Add(id);
    SetCompletedSpecialOfferSet(std::move(ids));
}

void SpecialOffers::CheckSpecialOffer() {
    // The empty list has to be ruled out first, since CurrentSpecialOffer throws on it.
    if (!HasSpecialOffer() || !economy.host.StoreInitialised()) return;
    const Shared<Offer> offer = CurrentSpecialOffer();
    if (!StartedSpecialOffer()) {
        // The comparison is strict and in whole seconds: a delay of 60 is over at 61. The duration
        // below works the same way.
        if (offer->delay < TimeSinceSpecialOfferEnd()) {
            StartSpecialOffer();
            // The start has just been announced, so the last branch must not announce it again at
            // the next check.
            restartedSpecialOffer = true;
        }
    } else if (offer->duration < TimeSinceSpecialOfferStart()) {
        CompleteSpecialOffer();
    } else if (!std::exchange(restartedSpecialOffer, true)) {
        economy.events.SpecialOfferHasStarted(offer);
    }
}

void SpecialOffers::StartSpecialOffer() {
    // Saved before the event, so that a listener asking for the elapsed time does not get that of
    // the previous offer.
    SetSpecialOfferStartTime(economy.Now());
    economy.events.SpecialOfferHasStarted(CurrentSpecialOffer());
    SetStartedSpecialOffer(true);
}

void SpecialOffers::CompleteSpecialOffer() {
    const Shared<Offer> ended = CurrentSpecialOffer();
    // Taken while the ended offer is still in the list, since the rebuild below may remove it.
    const auto position = std::ranges::find(SpecialOfferList(), ended) - SpecialOfferList().begin();
    // The saved id is what the next launch reads, also after a caller has set it alone.
    MarkCompleted(CurrentSpecialOfferId());
    SetSpecialOfferEndTime(economy.Now());
    economy.events.SpecialOfferHasEnded(ended);

    RegenerateSpecialOfferList();
    const Rows<Offer>& offers = SpecialOfferList();
    // With no offer left, the current offer and the started flag stay as they are, and
    // CheckSpecialOffer returns at its first test.
    if (offers.empty()) return;
    // A one-off offer has left the list, and its successor has moved up into its place.
    const auto next = position + std::ranges::count(offers, ended);
    // From A, B, C with B ended at position 1: a one-off B leaves A, C and index 1 + 0, which is
    // C; a repeating B stays and gives index 1 + 1, again C. After the last one the remainder
    // wraps round to A.
    SetCurrentSpecialOffer(offers[next % std::ssize(offers)]);
    SetStartedSpecialOffer(false);
}

void SpecialOffers::ExpireSpecialOffer(const Shared<Offer>& offer) {
    if (HasSpecialOffer() && offer == CurrentSpecialOffer()) return CompleteSpecialOffer();
    MarkCompleted(offer->id);
    // Comes last because `offer` may refer to an entry of the list that is destroyed here.
    RegenerateSpecialOfferList();
}

void SpecialOffers::ExpireSpecialOffer(const std::string& id) {
    if (const Shared<Offer> offer = FindOffer(SpecialOfferList(), id)) ExpireSpecialOffer(offer);
}

void SpecialOffers::ExpireSpecialOffer(AreaId unlockArea) {
    // Loops over a copy, since each expiry drops the cached list. If the successor of an expired
    // offer unlocks the same area, its turn in the loop ends it too.
    for (const Shared<Offer>& offer : Rows<Offer>(SpecialOfferList())) {
        if (offer->UnlockArea() == unlockArea) ExpireSpecialOffer(offer);
    }
}

void SpecialOffers::SpecialOfferPurchased(const Shared<Offer>& offer) {
    // The argument may be an entry of the list, which the listeners rebuild.
    const Shared<Offer> bought = offer;
    // The purchase is on record before the currencies and the event, so a listener that asks
    // whether the offer was bought gets yes.
    Ids ids = PurchasedSpecialOfferSet();
    ids.Add(bought->id);
    SetPurchasedSpecialOfferSet(std::move(ids));
    economy.wallet.ChangeSoftCurrency(bought->currency, ResourceItemType::Iap, bought->id);
    economy.wallet.ChangeHardCurrency(bought->hardCurrency, ResourceItemType::Iap, bought->id);
    economy.events.SpecialOfferHasBeenPurchased(bought);
}

void SpecialOffers::OnSpecialOfferPurchased(const Shared<Offer>& offer) {
    // Read before the expiry, which may destroy the list entry that `offer` refers to.
    const std::optional<AreaId> area = offer->UnlockArea();
    if (HasSpecialOffer()) ExpireSpecialOffer(offer);
    // Also when the last offer ran out while the store was answering.
    if (area) economy.progression.UnlockIAPArea(EnumName(*area));
}

// Either record is enough: the store's for a non-consumable, or the saved ids for what the store
// does not report.
bool SpecialOffers::HasPuchasedSpecialOffer(const Offer& offer) const {
    return economy.host.HasPurchasedNonConsumable(offer.iap) || PurchasedSpecialOfferSet().Contains(offer.id);
}

bool SpecialOffers::IsSpecialOfferArea(const std::string& areaId) const {
    return std::ranges::any_of(SpecialOfferAreaList(),
                               [&](const auto& offer) { return Names(offer->UnlockArea(), areaId); });
}

// Any one purchase that carries the area is enough, whether a non-consumable product or one of
// several offers.
bool SpecialOffers::HasPuchasedSpecialOfferArea(const std::string& areaId) const {
    for (const auto& product : economy.tables.NonConsumableList()) {
        if (Names(product->UnlockArea(), areaId) && economy.host.HasPurchasedNonConsumable(product->iap)) return true;
    }
    return std::ranges::any_of(SpecialOfferAreaList(), [&](const auto& offer) {
        return Names(offer->UnlockArea(), areaId) && HasPuchasedSpecialOffer(*offer);
    });
}

}
