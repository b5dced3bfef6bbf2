#pragma once

#include <filesystem>

#include "framework/foundation/debug_logging.h"

namespace Zelvoran {

/// Authored settings for the log filter, and the mirror of what passes it to a file.
class DebugLoggingConfiguration : public Engine::Asset {
public:
    static void Describe(Reflect<DebugLoggingConfiguration>& type);

    /// Only the first activation rotates the file.
    void Activate();
    /// Once embedded, what passes the filter comes here: it is written to the file, then handed on.
    void Log(LogType logType, const std::string& category, const std::string& message) const;

    std::vector<std::string> logEnabledCategoryList;
    std::vector<std::string> warningDisabledCategoryList;
    std::vector<std::string> errorDisabledCategoryList;
    bool logToFile = false;

private:
    void StartFile();

    Engine::Logger::Handler defaultLogHandler;
    std::filesystem::path logFilePath;
    /// The handler before may be none, so it cannot tell whether the file was started.
    bool isEmbedded = false;
};

}
