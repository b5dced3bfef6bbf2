/*
 * Answers a social network's calls out of a map of prepared results, which a test may fill.
 * Requests are queued and answered at the next pump, so no callback runs inside the call that
 * asked. Signing in succeeds when the map has "/me", and graph requests then find their own paths.
 */
#pragma once

#include <map>

#include "desktop/plugin_stand_ins.h"
#include "platform/social_login.h"

namespace Desktop {

/// A social network on which nobody can sign in, unless a test gives it a player.
class LocalSocialLogin : public AnswersLater<Platform::SocialLogin> {
public:
    void Initialise(Base::Action<> onComplete) override {
        later.Add([this, onComplete] {
            isInitialised = true;
            onComplete();
        });
    }
    bool IsInitialised() const override { return isInitialised; }

    bool IsLoggedIn() const override { return isLoggedIn; }
    void LogInWithReadPermissions(const std::vector<std::string>&, Answer answer) override {
        later.Add([this, answer] {
            // Looked up at delivery, so an entry added after the call still counts; signing in
            // again once "/me" is gone clears the flag.
            isLoggedIn = graph.contains("/me");
            answer({.cancelled = !isLoggedIn});
        });
    }
    std::string AccessToken() const override { return isLoggedIn ? "local" : ""; }
    void GetGraph(const std::string& path, Answer answer) override {
        // Copies the path and the callback, as the caller's references may be gone by the next
        // pump.
        later.Add(
            [=, this] { answer(isLoggedIn && graph.contains(path) ? graph.at(path) : Result{.error = "Not found"}); });
    }
    void FetchDeferredAppLinkData(Answer answer) override {
        later.Add([answer] { answer({}); });
    }

    void SetAdvertiserTrackingEnabled(bool enabled) override { isTracking = enabled; }
    void SetDataProcessingOptions(const std::vector<std::string>& options, int, int) override {
        processingOptions = options;
    }

    /// The answers by path. With one for "/me", signing in works.
    std::map<std::string, Result> graph;
    bool isTracking = false;
    std::vector<std::string> processingOptions;

private:
    bool isInitialised = false;
    bool isLoggedIn = false;
};

}
