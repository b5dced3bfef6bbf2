#include "desktop/journal.h"

#include <fstream>

#include "base/errors.h"

namespace Desktop {

void Journal::Append(const Base::Json& entry) const {
    Base::CatchAndReport("Journal", [&] {
        const std::string line = entry.ToString() + "\n";
        if (exists(file) && file_size(file) + line.size() > limit) rename(file, file.string() + ".old");
        std::ofstream stream(file, std::ios::app);
        if (!(stream << line << std::flush)) throw Base::IoError("Cannot write " + file.string());
    });
}

}
