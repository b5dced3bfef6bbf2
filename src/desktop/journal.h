#pragma once

#include <filesystem>
#include <fstream>

#include "base/json.h"

namespace Desktop {

/// A file of one JSON value a line. When it is full it becomes "<name>.old", so it never takes more than twice `limit`.
class Journal {
public:
    explicit Journal(std::filesystem::path file, uintmax_t limit = 1 << 20) : file(std::move(file)), limit(limit) {}

    /// A failure is reported, not thrown: a full disk must not break what is being recorded.
    void Append(const Base::Json& entry) const;

private:
    [[noreturn]] void Fail(std::error_code error) const;

    std::filesystem::path file;
    uintmax_t limit;
    /// Kept open, with its size, since a busy station records an event for every payment; each line is flushed.
    mutable std::ofstream stream;
    mutable uintmax_t size = 0;
};

}
