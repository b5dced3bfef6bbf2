/*
 * Binds the parts of the economy and the session into one object and hands each of them a
 * reference back to it. A part reaches a sibling through that reference, as when a purchase asks
 * the keys for a save key and the wallet for payment, and reaches the game through the host.
 * Because the parts are plain members, they live exactly as long as this object does.
 */
#pragma once

#include "template/idle/economy/currency_counters.h"
#include "template/idle/economy/economy_host.h"
#include "template/idle/economy/economy_keys.h"
#include "template/idle/economy/economy_tables.h"
#include "template/idle/economy/elite_upgrades.h"
#include "template/idle/economy/hard_currency_items.h"
#include "template/idle/economy/production.h"
#include "template/idle/economy/progression.h"
#include "template/idle/economy/special_offers.h"
#include "template/idle/economy/upgrade_catalogue.h"
#include "template/idle/economy/upgrade_levels.h"
#include "template/idle/economy/wallet.h"
#include "template/idle/economy/worlds.h"
#include "template/idle/idle_events.h"
#include "template/idle/session/daily_features.h"
#include "template/idle/session/offline_earnings.h"
#include "template/idle/session/prompt_chain.h"
#include "template/idle/session/rewarded_placements.h"
#include "template/idle/session/sessions.h"

namespace Template {

/// The parts of the idle game's economy and session, through which they reach each other and their host.
/// Making it reads nothing, so the host need not be ready yet.
class Economy : public Tracked {
public:
    Economy(IEconomyHost& host, IEconomyAnalytics& analytics, IdleEvents& events)
        : host(host), analytics(analytics), events(events) {}
    // Each part holds a reference to the economy that made it, so the parts of a copy would still
    // work on the original.
    Economy(const Economy&) = delete;
    Economy& operator=(const Economy&) = delete;

    SaveGameManager& Saves() const { return host.Saves(); }
    double Now() const { return host.RealEpochSeconds(); }

    // Members are initialised in the order of declaration, so these references are bound before
    // any part is made. A part receives `*this` while later parts do not exist yet, so its
    // constructor may keep the reference but must not use a sibling declared below it.
    IEconomyHost& host;
    IEconomyAnalytics& analytics;
    IdleEvents& events;

    EconomyTables tables{*this};
    EconomyKeys keys{*this};
    Worlds worlds{*this};
    Wallet wallet{*this};
    CurrencyCounters counters{*this};
    UpgradeCatalogue catalogue{*this};
    UpgradeLevels upgrades{*this};
    EliteUpgrades elite{*this};
    HardCurrencyItems items{*this};
    Progression progression{*this};
    Production production{*this};
    SpecialOffers offers{*this};

    Sessions sessions{*this};
    OfflineEarnings offline{*this};
    RewardedPlacements placements{*this};
    Campaign campaign{*this};
    DailySpins spins{*this};
    PromptChain prompts{*this};
};

}
