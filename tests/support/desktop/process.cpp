/*
 * Starts a child process through `env`, sends its output to a file in a temporary folder, and
 * polls for its end. The exit code is stored once the child has been reaped, and from then on it
 * stops further signals and waits.
 */
#include "support/desktop/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "desktop/files.h"

namespace Testing {

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + 30s; !condition(); std::this_thread::sleep_for(10ms)) {
        if (std::chrono::steady_clock::now() > end) return false;
    }
    return true;
}

Process::Process(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "env");
    std::vector<char*> pointers;
    // These point into the strings, so `arguments` must stay unchanged until the spawn.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    const auto output = folder.Path() / "output";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    // Must follow the line that opens the file, since it copies that descriptor.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id, "env", &files, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error) throw Base::IoError("Cannot start a process");
}

Process::~Process() {
    // A program that ignores the first signal for half a minute is killed. If the first one works,
    // the second round does nothing.
    for (const int signal : {SIGTERM, SIGKILL}) {
        Signal(signal);
        ExitCode();
    }
}

void Process::Signal(int signal) const {
    if (!exitCode) kill(id, signal);
}

int Process::ExitCode() {
    int status = 0;
    // A child can be reaped only once, and its id may then be reused.
    if (!exitCode && Eventually([&] { return waitpid(id, &status, WNOHANG) == id; })) {
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exitCode.value_or(-1);
}

std::string Process::Output() const { return Desktop::ReadFile(folder.Path() / "output").value_or(""); }

}
