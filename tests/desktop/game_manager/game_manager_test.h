#pragma once

#include <gmock/gmock.h>

#include "desktop/test_adverts.h"
#include "engine/text/rich_label.h"
#include "support/engine/finger.h"
#include "support/engine/runtime_test.h"
#include "template/game/standalone_template_game_manager.h"
#include "template/startup/logo_splash.h"
#include "template/startup/standalone_template_initialiser.h"

namespace Template {

/// The least that a game must add to the template.
class MinimalGameManager : public StandaloneTemplateGameManager {
public:
    static void Describe(Reflect<MinimalGameManager>& type);

    bool SoundEnabled() const override { return !SoundMuted(); }
    void SetSoundEnabled(bool) override {}
    bool ShowReminderNotifications() const override { return true; }
    void ShowEnableNotificationsRequest(const std::string& title, const std::string&, const std::string&) override {
        requests.push_back(title);
    }

    std::vector<std::string> requests;

private:
    float MaximumAdvertWaitTime() const override { return 1; }
    void SetupScene(const Shared<IScene>& scene) override;

    bool failsToStart = false;
};

/// Starts that game on the shipped splash, panels and texts, with the desktop's adverts and store.
class GameManagerTest : public Testing::RuntimeTest {
public:
    using Outcome = Desktop::TestAdverts::Outcome;

    GameManagerTest();

    /// Runs until the managers exist. `Start` goes on to the end of start-up.
    void Launch();
    void Start();
    void FindGame();
    bool Finishes() {
        return RunUntil(3s, [&] { return game->LoadingComplete(); });
    }
    /// Gives the game manager those authored fields.
    void Configure(const std::string& fields);

    /// The active object of that name below the active one called `parent`; empty when there is none.
    static Ref<GameObject> Shown(const std::string& parent, const std::string& name);
    static std::string TextOf(const std::string& parent, const std::string& name);
    void Tap(const std::string& parent, const std::string& name);

    /// A callback that adds to `heard`.
    auto Note(std::string text) {
        return [this, text](const auto&...) { heard.push_back(text); };
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    Desktop::TestAdverts& network;
    Ref<MinimalGameManager> game;

private:
    std::vector<std::string> heard;
};

}
