#pragma once

#include "desktop/local_analytics.h"
#include "desktop/sandbox_store.h"
#include "desktop/test_adverts.h"
#include "support/engine/runtime_test.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/saving/template_save_game_manager.h"
#include "template/startup/standalone_template_initialiser.h"

namespace Template {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// Keeps each event as a line such as "Design Value=2 x_0=Session".
template <class StandIn>
class Recording : public StandIn {
public:
    using StandIn::StandIn;

    void LogEvent(const std::string& name, const std::vector<Platform::AnalyticsParameter>& parameters) override {
        std::string& line = events.emplace_back(name);
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=";
            if (const auto* text = std::get_if<std::string>(&value)) line += *text;
            if (const auto* integer = std::get_if<int64_t>(&value)) line += ToText(*integer);
            if (const auto* real = std::get_if<double>(&value)) line += ToText(*real, "0.##");
        }
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    std::vector<std::string> events;
};

/// Also notes the start as "initialise" and the player id as "user_id", in their places among the events.
class RecordingAttribution : public Recording<Desktop::LocalAttribution> {
public:
    using Recording::Recording;

    void Initialise(const Settings& settings) override {
        LogEvent("initialise", {{"key", settings.apiKey}, {"timeout", int64_t(settings.sessionTimeoutSeconds)}});
        Recording::Initialise(settings);
    }

    void SetCustomUserId(const std::string& userId) override {
        LogEvent("user_id", {{"id", userId}});
        Recording::SetCustomUserId(userId);
    }
};

/// The template's managers after a real start-up, over the desktop's store and adverts.
class ManagersTest : public Testing::RuntimeTest {
public:
    ManagersTest();

    /// Runs until the managers exist. `Start` goes on to the end of start-up.
    void Launch();
    void Start();
    void StartAgain();
    /// Finds the managers of the scene that is current.
    void Attach();
    bool Finishes();
    void Away(Duration time);

    auto Note(std::string text) {
        return [this, text](const auto&...) { heard.push_back(text); };
    }
    std::vector<std::string> TakeHeard() {
        RunFrames(5);
        return std::exchange(heard, {});
    }

    /// Acquired after the template's own.
    std::vector<const TypeInfo*> moreManagers;
    Desktop::SandboxStore::Outcome storeOutcome = Desktop::SandboxStore::Outcome::Paid;

    Ref<Desktop::SandboxStore> store;
    Ref<Desktop::TestAdverts> network;
    Ref<Recording<Desktop::LocalAnalytics>> events;
    Ref<RecordingAttribution> attribution;
    Ref<BaseTemplateInitialiser> initialiser;
    Ref<TemplateSaveGameManager> saves;
    Ref<TemplateAnalyticsManager> analytics;
    std::vector<std::string> heard;

private:
    template <class Interface, class StandIn, class... Arguments>
    Ref<StandIn> Provide(Arguments&&... arguments) {
        return platform.services.Provide<Interface>(std::make_shared<StandIn>(std::forward<Arguments>(arguments)...));
    }
};

}
