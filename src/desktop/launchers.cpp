/*
 * Hands links and mail to the desktop's own programs as separate processes. Requests become
 * argument lists that Start spawns without waiting, and Pump later collects the children that have
 * ended. A program that cannot be started is reported, not thrown.
 */
#include "desktop/launchers.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "base/text.h"

namespace Desktop {
namespace {

bool HasScheme(std::string_view url) {
    const std::string lower = Base::ToLowerAscii(url);
    const size_t end = lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
    return end != std::string::npos && lower[end] == ':' && lower[0] >= 'a' && lower[0] <= 'z';
}

}

void XdgLauncher::OpenUrl(const std::string& url) {
    if (HasScheme(url)) Start({"xdg-open", url});
}

void XdgLauncher::OpenSettings(SettingsPage) { throw Base::NotSupportedError("The desktop has no such settings page"); }

void XdgLauncher::Share(const SharedItem& item) {
    constexpr std::string_view FileScheme = "file://";
    std::vector<std::string> arguments{"xdg-email", "--utf8"};
    // The mailer refuses an option whose text is empty.
    const auto addOption = [&](const char* name, const std::string& text) {
        if (!text.empty()) arguments.insert(arguments.end(), {name, text});
    };
    std::string body = item.body;
    for (const std::string& attachment : item.attachments) {
        if (attachment.starts_with(FileScheme)) {
            addOption("--attach", attachment.substr(FileScheme.size()));
        } else {
            body += "\n" + attachment;
        }
    }
    addOption("--subject", item.subject);
    // The body has to be added after the loop, which appends to it each attachment that is not a
    // file.
    addOption("--body", body);
    Start(std::move(arguments));
}

void XdgLauncher::Pump() {
    // The call returns 0 only while the child still runs. Ended children would stay as zombies if
    // they were not collected here.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

void XdgLauncher::Start(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    // These point into the strings themselves, so the arguments must not change until the spawn
    // has returned. The list has to end with a null pointer.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    // The browser must not inherit the signals that the game blocks, nor end with the game's terminal.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    // The mask set above takes effect only with its flag; the other flag starts a new session.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t child = 0;
    // The error is the return value, not errno.
    const int error = posix_spawnp(&child, pointers[0], &files, &attributes, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error == 0) {
        children.push_back(child);
    } else {
        const Base::IoError failure("Cannot start " + arguments[0] + ": " + std::strerror(error));
        Base::ReportCaught("Launcher", std::make_exception_ptr(failure));
    }
}

}
