#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/platform/temporary_folder.h"

namespace Testing {

/// Polls on the real clock. False when half a minute was not enough.
bool Eventually(const std::function<bool()>& condition);

/// A program that a test has started, and that ends with this if it has not before.
class Process {
public:
    /// The arguments are those of `env`, so they may begin with changes to the environment.
    explicit Process(std::vector<std::string> arguments);
    ~Process();

    void Signal(int signal) const;
    /// Waits for the end. -1 when a signal ended it or it does not end.
    int ExitCode();
    /// Both streams so far.
    std::string Output() const;

private:
    TemporaryFolder folder;
    pid_t id = 0;
    std::optional<int> exitCode;
};

}
