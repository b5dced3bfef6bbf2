/*
 * Assembles the fake services, registering each one under its platform interface while keeping a
 * typed reference through which a test steers it. The preferences hold a working map and a
 * committed one, and ending the process replaces the first with the second. The other fakes keep
 * their state across that, just as the folder keeps its files.
 */
#pragma once

#include <map>

#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/platform/fake_cloud_saves.h"
#include "support/platform/fake_device.h"
#include "support/platform/fake_http.h"
#include "support/platform/fake_services.h"
#include "support/platform/fake_store_front.h"
#include "support/platform/temporary_folder.h"

namespace Testing {

/// Preferences in memory that know what a crash would lose.
class FakePreferences : public Platform::Preferences {
public:
    // The pointer leads into `values`, so it must not be used after the key is deleted. Null means
    // that the key is not set.
    const Value* Find(const std::string& key) const override {
        if (key == failingKey) throw Base::IoError("The disk has failed");
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }
    // Changes only the working map; until a commit, `EndProcess` would undo it.
    void Set(const std::string& key, Value value) override { values[key] = std::move(value); }
    void DeleteKey(const std::string& key) override { values.erase(key); }
    void DeleteAll() override { values.clear(); }

    std::map<std::string, Value> values;
    std::map<std::string, Value> committed;
    /// Reading it fails, as on a damaged disk.
    std::string failingKey;

private:
    // The whole map is copied, so deletions are committed along with new values.
    void CommitChanges() override { committed = values; }
};

/// A whole fake machine. It outlives a runtime, so a test can launch on it again.
class FakePlatform {
    // Creates the fake and shares it with `services`, which keeps it alive for the returned
    // reference.
    template <class Interface, class Fake, class... Arguments>
    Fake& Add(const Arguments&... arguments) {
        return services.Provide<Interface>(std::make_shared<Fake>(arguments...));
    }

public:
    /// Forgets what a process takes with it when it ends.
    void EndProcess() {
        // If 1 was committed and 2 was set afterwards without a commit, the next launch reads 1.
        preferences.values = preferences.committed;
        // The preferences object outlives the process, so a hold left on it would carry over into
        // the next launch.
        preferences.SetHeld(false);
    }

    // Members are initialised in the order of declaration. The folder and `services` must stay
    // above the references, whose initialisers use both.
    TemporaryFolder folder;
    Platform::Services services;
    Platform::SimulatedClock& clock = Add<Platform::Clock, Platform::SimulatedClock>();
    FakePreferences& preferences = Add<Platform::Preferences, FakePreferences>();
    FakeDevice& device = Add<Platform::Device, FakeDevice>();
    FakeApplication& application = Add<Platform::Application, FakeApplication>(folder.Path());
    FakeLauncher& launcher = Add<Platform::Launcher, FakeLauncher>();
    FakeHttp& http = Add<Platform::Http, FakeHttp>();
    FakeReview& review = Add<Platform::ReviewService, FakeReview>();
    FakeUpdates& updates = Add<Platform::UpdateService, FakeUpdates>();
    FakeWebView& webView = Add<Platform::WebViewPlugin, FakeWebView>();
    FakeInstallReferrer& installReferrer = Add<Platform::InstallReferrerPlugin, FakeInstallReferrer>();
    FakeAdvertisingIdentifier& advertisingIdentifier =
        Add<Platform::AdvertisingIdentifierPlugin, FakeAdvertisingIdentifier>();
    FakeAnalyticsDependencies& analyticsDependencies =
        Add<Platform::AnalyticsDependencies, FakeAnalyticsDependencies>();
    FakeCrashReporter& crashReporter = Add<Platform::CrashReporter, FakeCrashReporter>();
    FakeCloudSaves& cloudSaves = Add<Platform::CloudSaves, FakeCloudSaves>();
    FakeLocalNotifications& notifications = Add<Platform::LocalNotifications, FakeLocalNotifications>();
};

}
