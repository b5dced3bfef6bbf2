/*
 * Passes log messages to a replaceable handler and sends errors caught at dispatch points both to
 * the log and to the unhandled-exception event.
 */
#include "engine/scene/logger.h"

#include <fmt/format.h>

#include "engine/scene/runtime.h"

namespace Engine {

void Logger::Log(LogType type, const std::string& category, const std::string& message) {
    if (!enabled) return;
    // A handler may log or replace itself, so it runs outside the lock.
    std::unique_lock lock(mutex);
    // The copy stays callable even if another thread replaces the handler meanwhile.
    const Handler current = handler;
    lock.unlock();
    if (current) current(type, category, message);
}

void Logger::LogException(std::exception_ptr error) {
    if (enabled) Log(LogType::Exception, TypeNameOf(error) + ": " + MessageOf(error));
}

Logger::Handler Logger::ReplaceHandler(Handler replacement) {
    std::scoped_lock lock(mutex);
    return std::exchange(handler, std::move(replacement));
}

void Logger::Print(LogType type, const std::string& category, const std::string& message) {
    fmt::print(stderr, "{}: {}{}{}\n", EnumName(type), category, category.empty() ? "" : ": ", message);
}

// Must be called while an exception is being handled, as it takes the current one. With the log
// off, `LogException` does nothing and the event is still raised.
void ReportUnhandled(std::string_view where) {
    const std::exception_ptr error = std::current_exception();
    ReportCaught(where, error);
    CatchAndReport("Unhandled-exception handler", [&] {
        Slot<Logger>().LogException(error);
        Slot<Logger>().UnhandledException(error);
    });
}

}
