/*
 * Runs the store's review prompt and its app update as chains of callbacks. An update goes through
 * check, download and install, and each later stage starts only after the one before it has
 * reported success. One flag spans the chain and keeps a second check from running beside it.
 */
#include "template/startup/google_play_plugins_manager.h"

#include "platform/app_store.h"

namespace Template {
namespace {

using ::Platform::ReviewService;
using ::Platform::UpdateService;

void Offer(const Action<Action<>>& ask, const Action<>& step) { ask ? ask(step) : step(); }

}

REGISTER_TYPE(GooglePlayPluginsManager);

void GooglePlayPluginsManager::ShowReview(Action<bool> onComplete) {
    if (!onComplete) onComplete = [](bool) {};
    const auto launch = [this, onComplete](bool succeeded) {
        if (!succeeded) return onComplete(false);
        Engine::Service<ReviewService>().LaunchReviewFlow(Bind(this, [onComplete] { onComplete(true); }));
    };
    Engine::Service<ReviewService>().RequestReviewFlow(Bind(this, launch));
}

void GooglePlayPluginsManager::CheckForUpdate(Action<Action<>> updateAvailable, Action<float> updateProgress,
                                              Action<Action<>> updateComplete) {
    if (std::exchange(checkingForUpdate, true)) return;
    const Action<> download = Bind(this, [=, this] { StartRoutine(Download(updateProgress, updateComplete)); });
    const auto answer = [=, this](UpdateService::Availability availability) {
        // An answer other than Available clears the flag so that a later check can run. Available
        // keeps it set until the download fails or the install reports back.
        checkingForUpdate = availability == UpdateService::Availability::Available;
        if (checkingForUpdate) Offer(updateAvailable, download);
    };
    Engine::Service<UpdateService>().GetUpdateInfo(Bind(this, answer));
}

Routine GooglePlayPluginsManager::Download(Action<float> updateProgress, Action<Action<>> updateComplete) {
    UpdateService& service = Engine::Service<UpdateService>();
    // The callback is not bound to the manager, so it shares ownership of the result and can
    // arrive after this routine is gone. Empty means still downloading; false means finished
    // without success.
    const auto downloaded = MakeShared<std::optional<bool>>();
    service.StartUpdate([downloaded](bool result) { *downloaded = result; });
    while (!downloaded->has_value()) {
        if (updateProgress) updateProgress(service.DownloadProgress());
        co_await NextFrame();
    }
    checkingForUpdate = downloaded->value();
    if (checkingForUpdate) Offer(updateComplete, Bind(this, &GooglePlayPluginsManager::Install));
}

void GooglePlayPluginsManager::Install() {
    Engine::Service<UpdateService>().CompleteUpdate(Bind(this, [this] { checkingForUpdate = false; }));
}

}
