/*
 * Ties a uniquely named folder on disk to an object's lifetime.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>

#include "base/errors.h"

namespace Testing {

/// A new empty folder that goes, with all in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "stationhouse-XXXXXX";
        // mkdtemp replaces the X's in place, so path is taken from name afterwards.
        if (!mkdtemp(name.data())) throw Base::IoError("Cannot create " + name);
        path = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing from the destructor.
        remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}
