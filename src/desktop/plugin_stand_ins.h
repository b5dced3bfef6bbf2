#pragma once

#include "base/maths.h"
#include "desktop/journal.h"
#include "platform/clock.h"
#include "platform/crash_reporter.h"
#include "platform/later.h"
#include "platform/plugins.h"

namespace Desktop {

/// A service whose answers arrive at the next pump.
template <class Interface>
class AnswersLater : public Interface {
public:
    void Pump() override { later.Deliver(); }

protected:
    Platform::Later later;
};

/// No advert led to a desktop installation, so its referrer is organic and its time is the first launch.
class OrganicInstallReferrer : public AnswersLater<Platform::InstallReferrerPlugin> {
public:
    explicit OrganicInstallReferrer(Base::Ref<Platform::Clock> clock) : clock(std::move(clock)) {}

    void Activate(Platform::PluginReply reply) override {
        const auto details = Base::Json::Object({{"ReferrerUrl", "utm_source=desktop&utm_medium=organic"},
                                                 {"ReferrerClickTime", 0},
                                                 {"AppInstallTime", Base::Saturate<int64_t>(clock->WallSeconds())},
                                                 {"InstantExperienceLaunched", false}});
        later.Add([reply] { reply("OnSetup", "0"); });
        later.Add([reply, details] { reply("OnGet", details.ToString()); });
    }

private:
    Base::Ref<Platform::Clock> clock;
};

class NoAdvertisingIdentifier : public AnswersLater<Platform::AdvertisingIdentifierPlugin> {
public:
    void Request(Platform::PluginReply reply) override {
        later.Add([reply] { reply("OnUnavailable", "The desktop has no advertising identifier"); });
    }
};

/// The desktop's analytics are files, which need nothing installed.
class NoAnalyticsDependencies : public AnswersLater<Platform::AnalyticsDependencies> {
public:
    void CheckAndFix(Base::Action<Status> completion) override {
        later.Add([completion] { completion(Status::Available); });
    }
};

/// Keeps the crash log in the data folder, and only while collection is on.
class CrashJournal : public Platform::CrashReporter {
public:
    CrashJournal(const std::filesystem::path& dataFolder, Base::Ref<Platform::Clock> clock)
        : journal(dataFolder / "crash_log.jsonl"), clock(std::move(clock)) {}

    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void Log(const std::string& line) override {
        if (isCollecting) journal.Append(Base::Json::Object({{"time", clock->WallSeconds()}, {"log", line}}));
    }

private:
    Journal journal;
    Base::Ref<Platform::Clock> clock;
    bool isCollecting = false;
};

}
