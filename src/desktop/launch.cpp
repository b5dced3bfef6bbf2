/*
 * Puts the game together on desktop services and drives it from the first scene to quitting. The
 * clock is wrapped first, the services are built on it, and the runtime is built on the services;
 * only then is content mounted, since it lives in the runtime. Each frame compares the clock with
 * the start of the one before to notice that the process was stopped. The content check uses the
 * same mounting with a runtime that has nothing but a simulated clock.
 */
#include "desktop/launch.h"

#include "desktop/curl_http.h"
#include "desktop/desktop_device.h"
#include "desktop/folder_cloud_saves.h"
#include "desktop/local_analytics.h"
#include "desktop/local_social_login.h"
#include "desktop/plugin_stand_ins.h"
#include "desktop/recorded_notifications.h"
#include "desktop/sandbox_store.h"
#include "desktop/sqlite_preferences.h"
#include "desktop/store_front_stand_ins.h"
#include "desktop/test_adverts.h"
#include "engine/content/content.h"
#include "engine/input/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace Desktop {

using namespace Platform;

namespace {

constexpr const char* FirstScene = "Boot";

Services AssembleServices(const Settings& settings, std::shared_ptr<Clock> clock, std::shared_ptr<Launcher> launcher) {
    const std::filesystem::path& folder = settings.dataFolder;
    Services services;
    // First, because it locks the folder that the others write to.
    services.Provide<Preferences>(std::make_shared<SqlitePreferences>(folder));
    services.Provide<Clock>(clock);
    services.Provide<Launcher>(launcher);
    services.Provide<Device>(std::make_shared<DesktopDevice>(settings));
    services.Provide<Application>(std::make_shared<DesktopApplication>(settings));
    services.Provide<Http>(std::make_shared<CurlHttp>());
    services.Provide<InstallReferrerPlugin>(std::make_shared<OrganicInstallReferrer>(*clock));
    services.Provide<AdvertisingIdentifierPlugin>(std::make_shared<NoAdvertisingIdentifier>());
    services.Provide<AnalyticsDependencies>(std::make_shared<NoAnalyticsDependencies>());
    services.Provide<CrashReporter>(std::make_shared<CrashJournal>(folder, *clock));
    services.Provide<LocalNotifications>(std::make_shared<RecordedNotifications>(folder, *clock));
    services.Provide<Analytics>(std::make_shared<LocalAnalytics>(folder, *clock));
    services.Provide<Attribution>(std::make_shared<LocalAttribution>(folder, *clock));
    // This reads back the preferences, so it has to stay below the line that provides them.
    services.Provide<AdvertNetwork>(std::make_shared<TestAdverts>(*clock, services.Get<Preferences>()));
    services.Provide<Store>(std::make_shared<SandboxStore>(folder, settings.locale.language));
    services.Provide<SocialLogin>(std::make_shared<LocalSocialLogin>());
    services.Provide<CloudSaves>(std::make_shared<FolderCloudSaves>(settings.cloudFolder));
    services.Provide<ReviewService>(std::make_shared<SilentReview>());
    services.Provide<UpdateService>(std::make_shared<NoUpdates>());
    services.Provide<WebViewPlugin>(std::make_shared<BrowserWebView>(*launcher));
    return services;
}

void MountContent(const std::filesystem::path& folder) {
    Engine::ContentFiles& files = Engine::Slot<Engine::Content>().Files();
    // A missing folder is not an error at this point: nothing is mounted, the scene is not found,
    // and the message below covers both cases.
    if (std::error_code unreadable; is_directory(folder, unreadable)) files.Mount(folder);
    if (!files.FindScene(FirstScene)) {
        throw IoError("There is no game content in " + folder.string() + "; name its folder with --content");
    }
}

}

// Members are initialised in the order the class declares them, which is what lets the services
// use the clock and the runtime use the services. They are destroyed in reverse, so the runtime
// goes while its services still exist.
Launch::Launch(const Settings& settings, std::shared_ptr<Clock> source, std::shared_ptr<Launcher> launcher)
    : clock(std::make_shared<RewindableClock>(std::move(source))),
      services(AssembleServices(settings, clock, std::move(launcher))),
      runtime(services, settings.seed) {
    MountContent(settings.contentFolder);
    Engine::Screen::SetSize(settings.size.width, settings.size.height);
}

void Launch::Start() {
    if (!Engine::Slot<Engine::Scenes>().LoadNow(FirstScene)) {
        throw Engine::ContentError("The first scene cannot be loaded; --check-content says why");
    }
}

// If the last frame began at 100 seconds and this one begins at 160, the gap of 60 exceeds the
// limit of 5, so the game is paused as at 100 and resumed at 160. A gap of 4 seconds passes as one
// slow frame. The first frame has nothing to compare with and skips the test.
void Launch::RunFrame() {
    // From the start of a frame, since a process is most often stopped inside one; a resume since then has told the
    // game of the time already.
    if (lastFrame && !runtime.IsPaused() && Engine::Time::RealSinceLastFrame() > SuspensionSeconds &&
        clock->Now().steady - lastFrame->steady > SuspensionSeconds) {
        // Only the pause runs on the old time. Resuming must stay outside, or the game would see
        // no time pass between the two.
        clock->AsAt(*lastFrame, [this] { runtime.SetPaused(true); });
        runtime.SetPaused(false);
    }
    // Taken before the frame runs, so that a stop inside it shows up at the next one, and after
    // the test above, which needs the old value.
    lastFrame = clock->Now();
    runtime.RunFrame();
}

void Launch::Quit() {
    runtime.Quit();
    // Has nothing to do unless the runtime's own commit failed, and then the player must hear of it.
    services.Get<Preferences>().Commit();
}

std::vector<std::string> CheckContent(const std::filesystem::path& folder) {
    Services services;
    services.Provide<Clock>(std::make_shared<SimulatedClock>());
    // The runtime is not named again but has to outlive the check, because the content is reached
    // through it.
    const Engine::Runtime runtime(services);
    MountContent(folder);
    return Engine::Slot<Engine::Content>().Check();
}

}
