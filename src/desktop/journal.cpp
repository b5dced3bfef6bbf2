#include "desktop/journal.h"

#include "base/errors.h"

namespace Desktop {

void Journal::Append(const Base::Json& entry) const {
    Base::CatchAndReport("Journal", [&] {
        const std::string line = entry.ToString() + "\n";
        if (!stream.is_open()) size = exists(file) ? file_size(file) : 0;
        if ((stream.is_open() || exists(file)) && size + line.size() > limit) {
            stream.close();
            rename(file, file.string() + ".old");
            size = 0;
        }
        if (!stream.is_open()) {
            stream.clear();
            stream.open(file, std::ios::app);
        }
        if (!(stream << line << std::flush)) {
            stream.close();
            throw Base::IoError("Cannot write " + file.string());
        }
        size += line.size();
    });
}

}
