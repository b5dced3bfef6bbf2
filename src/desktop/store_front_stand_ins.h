#pragma once

#include "base/uri.h"
#include "desktop/plugin_stand_ins.h"
#include "platform/app_store.h"
#include "platform/device.h"
#include "platform/web_view_plugin.h"

namespace Desktop {

/// Like a store whose quota of prompts is used up: all goes well, and nothing is shown.
class SilentReview : public AnswersLater<Platform::ReviewService> {
public:
    void RequestReviewFlow(Base::Action<bool> answer) override {
        later.Add([answer] { answer(true); });
    }
    void LaunchReviewFlow(Base::Action<> ended) override { later.Add(ended); }
};

class NoUpdates : public AnswersLater<Platform::UpdateService> {
public:
    void GetUpdateInfo(Base::Action<Availability> answer) override {
        later.Add([answer] { answer(Availability::NotAvailable); });
    }
    void StartUpdate(Base::Action<bool> ended) override {
        later.Add([ended] { ended(false); });
    }
    float DownloadProgress() const override { return 0; }
    void CompleteUpdate(Base::Action<> ended) override { later.Add(ended); }
};

/// Hands web pages, and nothing else, to the system's browser. The game cannot watch it, so each counts as closed.
class BrowserWebView : public AnswersLater<Platform::WebViewPlugin> {
public:
    explicit BrowserWebView(Base::Ref<Platform::Launcher> launcher) : launcher(std::move(launcher)) {}

    void Show(const Page& page, Platform::PluginReply reply) override {
        const std::optional<Base::Uri> uri = Base::Uri::TryParse(page.url);
        if (uri && (uri->Scheme() == "http" || uri->Scheme() == "https")) {
            launcher->OpenUrl(uri->AbsoluteUri());
            later.Add([reply, url = page.url] { reply("OnOpen", url); });
        }
        later.Add([reply, url = page.url] { reply("OnClose", url); });
    }
    void Close() override {}

private:
    Base::Ref<Platform::Launcher> launcher;
};

}
