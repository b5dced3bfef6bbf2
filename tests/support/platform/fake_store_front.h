/*
 * Imitates the review flow, app updates and the web view. Review and update answers wait for
 * `Pump`, except the end of a download, which the test triggers itself; the web view replies
 * immediately.
 */
#pragma once

#include "platform/app_store.h"
#include "platform/later.h"
#include "platform/web_view_plugin.h"

namespace Testing {

class FakeReview : public Platform::ReviewService {
public:
    void Pump() override { later.Deliver(); }
    void RequestReviewFlow(Base::Action<bool> answer) override {
        // `succeeds` is read at the pump and not at the request.
        later.Add([this, answer] { answer(succeeds); });
    }
    void LaunchReviewFlow(Base::Action<> ended) override {
        ++launches;
        later.Add(ended);
    }

    bool succeeds = true;
    int launches = 0;

private:
    Platform::Later later;
};

/// A download goes on until the test calls `endDownload`.
class FakeUpdates : public Platform::UpdateService {
public:
    void Pump() override { later.Deliver(); }
    void GetUpdateInfo(Base::Action<Availability> answer) override {
        ++checks;
        later.Add([this, answer] { answer(availability); });
    }
    // Nothing is queued here. A second start replaces the callback of the first.
    void StartUpdate(Base::Action<bool> ended) override { endDownload = ended; }
    float DownloadProgress() const override { return progress; }
    void CompleteUpdate(Base::Action<> ended) override {
        ++installations;
        later.Add(ended);
    }

    Availability availability = Availability::NotAvailable;
    Base::Action<bool> endDownload;
    float progress = 0;
    int checks = 0;
    int installations = 0;

private:
    Platform::Later later;
};

class FakeWebView : public Platform::WebViewPlugin {
public:
    void Show(const Page& page, Platform::PluginReply pageReply) override {
        pages.push_back(page);
        reply = pageReply;
    }
    // Needs an earlier `Show`, which supplies both the reply and the page. The callback runs
    // inside this call.
    void Close() override { reply("OnClose", pages.back().url); }

    std::vector<Page> pages;
    /// That of the last page.
    Platform::PluginReply reply;
};

}
