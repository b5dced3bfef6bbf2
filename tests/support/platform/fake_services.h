/*
 * Imitates platform plugins, the crash reporter and local notifications. Plugin replies and the
 * dependency check are queued and reach the caller at `Pump`, whereas logging and scheduling take
 * effect at once. Counters and lists record the calls for a test to inspect.
 */
#pragma once

#include <map>

#include "platform/crash_reporter.h"
#include "platform/later.h"
#include "platform/local_notifications.h"
#include "platform/plugins.h"

namespace Testing {

/// Sends its scripted messages at the pump after each call.
template <class Plugin>
class ScriptedPlugin : public Plugin {
public:
    void Pump() override { later.Deliver(); }

    /// Pairs of a message's name and its text.
    std::vector<std::pair<std::string, std::string>> script;
    // Counts requests and not messages, so it rises even when the script is empty.
    int calls = 0;

protected:
    void Play(const Platform::PluginReply& reply) {
        ++calls;
        // The reply and the line are captured by value because they are used after this call has
        // returned. Editing `script` later affects only later calls.
        for (const auto& line : script) later.Add([reply, line] { reply(line.first, line.second); });
    }

private:
    Platform::Later later;
};

class FakeInstallReferrer : public ScriptedPlugin<Platform::InstallReferrerPlugin> {
public:
    // The default is a setup message followed by the result; a test replaces `script` to play
    // another course.
    FakeInstallReferrer() { script = {{"OnSetup", "0"}, {"OnGet", R"({"ReferrerUrl":"utm_medium=organic"})"}}; }
    void Activate(Platform::PluginReply reply) override { Play(reply); }
};

class FakeAdvertisingIdentifier : public ScriptedPlugin<Platform::AdvertisingIdentifierPlugin> {
public:
    FakeAdvertisingIdentifier() { script = {{"OnAvailable", "11111111-2222-3333-4444-555555555555"}}; }
    void Request(Platform::PluginReply reply) override { Play(reply); }
};

/// Answers with `status` at the next pump.
class FakeAnalyticsDependencies : public Platform::AnalyticsDependencies {
public:
    void CheckAndFix(Base::Action<Status> completion) override {
        ++checks;
        // The status is read at delivery, so a test may still change it between the call and the
        // pump.
        later.Add([this, completion] { completion(status); });
    }
    void Pump() override { later.Deliver(); }

    Status status = Status::Available;
    int checks = 0;

private:
    Platform::Later later;
};

class FakeCrashReporter : public Platform::CrashReporter {
public:
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    // Lines are kept even while collection is off.
    void Log(const std::string& line) override { lines.push_back(line); }

    bool isCollecting = true;
    std::vector<std::string> lines;
};

/// Keeps what it is sent, and delivers only when told to.
class FakeLocalNotifications : public Platform::LocalNotifications {
public:
    void RegisterChannel(const Platform::NotificationChannel& channel) override { channels.push_back(channel); }
    int Send(const Platform::NotificationRecord& record, const std::string& channel, std::optional<int> id) override {
        // Without an id the numbers run 1000, 1001 and so on. A given id that is already scheduled
        // replaces that notification.
        if (!id) id = nextId++;
        scheduled[*id] = {*id, channel, record};
        return *id;
    }
    // Cancelling touches only what is still waiting; a displayed notification has to be dismissed.
    void CancelScheduled(int id) override { scheduled.erase(id); }
    void CancelAllScheduled() override { scheduled.clear(); }
    void DismissDisplayed(int id) override { displayed.erase(id); }
    void DismissAllDisplayed() override { displayed.clear(); }

    void Deliver(int id) {
        // Throws if the id is not scheduled. The local copy stays valid even if a handler of
        // `Delivered` dismisses the notification.
        const Platform::SentNotification notification = displayed[id] = scheduled.at(id);
        // Moved before the announcement, so that handlers already find it displayed and no longer
        // scheduled.
        scheduled.erase(id);
        Delivered(notification);
    }

    std::vector<Platform::NotificationChannel> channels;
    std::map<int, Platform::SentNotification> scheduled;
    std::map<int, Platform::SentNotification> displayed;
    int nextId = 1000;
};

}
