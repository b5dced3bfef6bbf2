/*
 * Keeps analytics and attribution events on the desktop in two files of JSON lines, one for each
 * class. The setters only change state held in memory: the user's details gather in one JSON
 * object, and flags hold what has been switched on or off. Logging goes through LogEvent, which
 * has the journal, the clock and that state at hand.
 */
#pragma once

#include "desktop/journal.h"
#include "platform/analytics.h"
#include "platform/clock.h"

namespace Desktop {

/// Writes each event as a line of a file in the data folder, and only while collection is on.
class LocalAnalytics : public Platform::Analytics {
public:
    LocalAnalytics(const std::filesystem::path& dataFolder, Base::Ref<Platform::Clock> clock)
        : journal(dataFolder / "analytics.jsonl"), clock(std::move(clock)) {}

    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    // The id goes into the same object as the properties, so a property named "id" would land on
    // its entry.
    void SetUserId(const std::string& userId) override { user.Set("id", userId); }
    void SetUserProperty(const std::string& name, const std::string& value) override { user.Set(name, value); }
    void LogEvent(const std::string& name, const std::vector<Platform::AnalyticsParameter>& parameters) override;

private:
    Journal journal;
    Base::Ref<Platform::Clock> clock;
    Base::Json user = Base::Json::Object();
    // Off until SetCollectionEnabled(true), so a fresh start collects nothing before the game
    // asks.
    bool isCollecting = false;
};

/// The same for attribution. No link leads to a desktop installation, so its events are never raised.
class LocalAttribution : public Platform::Attribution {
public:
    LocalAttribution(const std::filesystem::path& dataFolder, Base::Ref<Platform::Clock> clock)
        : journal(dataFolder / "attribution.jsonl"), clock(std::move(clock)) {}

    void Initialise(const Settings&) override { isInitialised = true; }
    // The opt-in is itself an event without attributes and takes the ordinary path through
    // LogEvent.
    void TrackingOptIn() override { LogEvent("tracking_opt_in"); }
    void ResumeAllTracking() override { isStopped = false; }
    void StopAllTracking() override { isStopped = true; }
    void SetCustomUserId(const std::string& userId) override { user.Set("id", userId); }

    void LogEvent(const std::string& name, const std::vector<Platform::AnalyticsParameter>& attributes = {}) override;
    void ReportAdvertRevenue(const Platform::AdvertRevenue& revenue) override;
    void ReportPurchase(const Platform::Product& product, bool restored) override;

private:
    Journal journal;
    Base::Ref<Platform::Clock> clock;
    Base::Json user = Base::Json::Object();
    bool isInitialised = false;
    bool isStopped = false;
};

}
