#include "desktop/journal.h"

#include <cerrno>
#include <fstream>

#include "base/errors.h"

namespace Desktop {

void Journal::Append(const Base::Json& entry) const {
    Base::CatchAndReport("Journal", [&] {
        const std::string line = entry.ToString() + "\n";
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(file, error);
        if (error && error != std::errc::no_such_file_or_directory) Fail(error);
        if (!error && size + line.size() > limit) {
            std::filesystem::rename(file, file.string() + ".old", error);
            if (error) Fail(error);
        }
        std::ofstream stream(file, std::ios::app);
        if (!(stream << line << std::flush)) Fail(std::error_code(errno ? errno : EIO, std::generic_category()));
    });
}

void Journal::Fail(std::error_code error) const {
    throw Base::IoError("Cannot write the journal " + file.string() + ": " + error.message());
}

}
