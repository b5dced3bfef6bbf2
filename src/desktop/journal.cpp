/*
 * Appends one line for each entry and moves the full file aside first when the line would not fit.
 * The stream and its size are kept between calls; a failure leaves the stream closed, so the next
 * call measures and opens the file afresh.
 */
#include "desktop/journal.h"

#include <cerrno>

#include "base/errors.h"

namespace Desktop {

void Journal::Append(const Base::Json& entry) const {
    Base::CatchAndReport("Journal", [&] {
        const std::string line = entry.ToString() + "\n";
        std::error_code error;
        if (!stream.is_open()) {
            size = std::filesystem::file_size(file, error);
            if (error == std::errc::no_such_file_or_directory)
                size = 0;
            else if (error)
                Fail(error);
        }
        // With a limit of 100, a size of 90 and a line of 20 move the file aside. An empty file
        // takes even a line longer than the limit.
        if (size > 0 && size + line.size() > limit) {
            stream.close();
            std::filesystem::rename(file, file.string() + ".old", error);
            if (error) Fail(error);
            size = 0;
        }
        if (!stream.is_open()) {
            stream.clear();
            // Streams do not say why they failed, so errno is cleared here to keep an older error
            // from being named as the cause.
            errno = 0;
            stream.open(file, std::ios::app);
        }
        if (!(stream << line << std::flush)) {
            const int cause = errno ? errno : EIO;
            stream.close();
            Fail(std::error_code(cause, std::generic_category()));
        }
        size += line.size();
    });
}

void Journal::Fail(std::error_code error) const {
    throw Base::IoError("Cannot write the journal " + file.string() + ": " + error.message());
}

}
