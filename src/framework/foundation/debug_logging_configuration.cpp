/*
 * Applies the authored category lists to the log filter and can mirror what passes it to a file.
 * Activation first starts the file, if wanted, and only then touches the filter, so a file that
 * cannot be started throws before any category is changed. After that, each message that passes
 * the filter is appended to the file and handed to the handler that was there before.
 */
#include "framework/foundation/debug_logging_configuration.h"

#include <fstream>

#include "base/reflection.h"
#include "platform/device.h"

REGISTER_TYPE(Zelvoran::DebugLoggingConfiguration);

namespace Zelvoran {

void DebugLoggingConfiguration::Describe(Reflect<DebugLoggingConfiguration>& type) {
    type.Field("logEnabledCategoryList", &DebugLoggingConfiguration::logEnabledCategoryList);
    type.Field("warningDisabledCategoryList", &DebugLoggingConfiguration::warningDisabledCategoryList);
    type.Field("errorDisabledCategoryList", &DebugLoggingConfiguration::errorDisabledCategoryList);
    type.Field("logToFile", &DebugLoggingConfiguration::logToFile);
}

void DebugLoggingConfiguration::Activate() {
    if (logToFile && !isEmbedded) StartFile();
    DebugLogging::Handler& filter = DebugLogging::RegisterHandler();
    // The list comes after this default, so naming "<Uncategorised>" in logEnabledCategoryList
    // turns these logs back on.
    filter.EnableCategory(DebugLogging::uncategorised, LogType::Log, false);
    for (const auto& category : logEnabledCategoryList) filter.EnableCategory(category, LogType::Log, true);
    for (const auto& category : warningDisabledCategoryList) filter.EnableCategory(category, LogType::Warning, false);
    for (const auto& category : errorDisabledCategoryList) filter.EnableCategory(category, LogType::Error, false);
}

void DebugLoggingConfiguration::StartFile() {
    const auto folder = Engine::Service<Platform::Application>().PersistentDataFolder() / "Zelvoran";
    const auto oldFile = folder / "DebugLogging.log.old";
    logFilePath = folder / "DebugLogging.log";
    std::error_code error;
    create_directories(folder, error);
    // Each step runs only while no error is set, so the first failure is the one thrown. Removing
    // a file that does not exist is no error, which lets the first run through.
    if (!error) remove(oldFile, error);
    if (!error && exists(logFilePath, error)) rename(logFilePath, oldFile, error);
    if (error) throw IoError("Cannot start the log " + logFilePath.string() + ": " + error.message());
    // The filter owns the asset from here on: every later message has to get through it.
    isEmbedded = true;
    defaultLogHandler = DebugLogging::EmbedHandler([self = Shared(this)](const auto&... line) { self->Log(line...); });
}

void DebugLoggingConfiguration::Log(LogType logType, const std::string& category, const std::string& message) const {
    if (!category.empty() || !message.empty()) {
        // The temporary stream closes at the end of the statement, so the line is written out
        // before the next handler runs.
        std::ofstream(logFilePath, std::ios::app)
            << EnumName(logType) << ": " << (category.empty() ? "" : category + ": ") << message << '\n';
    }
    if (defaultLogHandler) defaultLogHandler(logType, category, message);
}

}
