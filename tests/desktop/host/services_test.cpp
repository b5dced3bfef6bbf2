/*
 * Checks three desktop services against real files and processes: reading a locale's name, opening
 * links through `xdg-open`, and a notification schedule that is kept on disk.
 */
#include <gmock/gmock.h>

#include "desktop/files.h"
#include "desktop/launchers.h"
#include "desktop/recorded_notifications.h"
#include "desktop/settings.h"
#include "support/desktop/process.h"

namespace Testing {
namespace {

using namespace Desktop;

TEST(DesktopLocaleTest, ReadsOptionsAndSystemNames) {
    // A language alone is valid and leaves the country empty, hence "fil " with its space. A
    // separator with nothing after it is refused.
    const std::pair<std::string, std::string> cases[] = {{"de-DE", "de DE"},
                                                         {"pt_BR.UTF-8", "pt BR"},
                                                         {"ca_ES@valencia", "ca ES"},
                                                         {"fil", "fil "},
                                                         {"C.UTF-8", "none"},
                                                         {"POSIX", "none"},
                                                         {"en-", "none"},
                                                         {"", "none"}};
    for (const auto& [text, expected] : cases) {
        const auto locale = Locale::Parse(text);
        EXPECT_EQ(locale ? locale->language + " " + locale->country : "none", expected) << text;
    }
}

TEST(XdgLauncherTest, PassesALinkAsOneArgumentAndNothingElseAtAll) {
    const TemporaryFolder folder;
    const auto opener = folder.Path() / "xdg-open";
    // Stands in for the real opener and logs how many arguments it got and the first of them.
    ReplaceFile(opener, "#!/bin/sh\nprintf '%s %s\\n' $# \"$1\" >> \"$0.log\"\n");
    permissions(opener, std::filesystem::perms::owner_all);
    // Copied, because `setenv` may invalidate the pointer that `getenv` returned.
    const std::string path = getenv("PATH");
    setenv("PATH", folder.Path().c_str(), 1);
    XdgLauncher launcher;
    for (const char* url : {"--version", "/bin/sh", "", "https://example.org/a b;$(exit)"}) launcher.OpenUrl(url);
    setenv("PATH", path.c_str(), 1);

    const auto log = [&] { return ReadFile(opener.string() + ".log").value_or(""); };
    // The opener runs as a process of its own, so its log may come late. The good link is sent
    // last and the whole log is compared, so an earlier one that got through would show up.
    EXPECT_TRUE(Eventually([&] { return log().find("https") != std::string::npos; }));
    EXPECT_EQ(log(), "1 https://example.org/a b;$(exit)\n");
}

TEST(RecordedNotificationsTest, KeepsTheScheduleAcrossLaunchesAndDeliversOnce) {
    const TemporaryFolder folder;
    Platform::SimulatedClock clock;
    const Platform::NotificationRecord later{.title = "Pay day", .fireTime = clock.wall + 100};
    {
        RecordedNotifications earlier(folder.Path(), clock);
        earlier.Send(later, "reminders", 1);
        // Falls due after 5 seconds, while no instance is running, and must not be delivered late.
        earlier.Send({.fireTime = clock.wall + 5}, "missed", 7);
        earlier.CancelScheduled(earlier.Send(later, "cancelled", std::nullopt));
    }
    clock.Advance(10);
    RecordedNotifications notifications(folder.Path(), clock);
    std::vector<Platform::SentNotification> delivered;
    notifications.Delivered.Add(&clock, [&](const Platform::SentNotification& sent) { delivered.push_back(sent); });
    // The pumps come 10, 110 and 210 seconds after the start. The notification is due at 100, so
    // the second delivers it and the third must not repeat it.
    for (int step = 0; step < 3; ++step) {
        notifications.Pump();
        clock.Advance(100);
    }
    EXPECT_THAT(delivered, testing::ElementsAre(Platform::SentNotification{1, "reminders", later}));
}

}
}
