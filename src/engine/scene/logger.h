#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "base/enumeration.h"
#include "base/event.h"

namespace Engine {

using namespace Base;

enum class LogType { Error, Assert, Warning, Log, Exception };
DESCRIBE_ENUM(LogType, Error, Assert, Warning, Log, Exception)

/// The engine's log: `Slot<Logger>()`. Any thread may write to it.
class Logger {
public:
    using Handler = Action<LogType, const std::string& /*category*/, const std::string& /*message*/>;

    /// An error has left a hook or routine. Raised on the main thread, whether or not the log is switched on.
    Event<std::exception_ptr> UnhandledException;

    void Log(LogType type, const std::string& message) { Log(type, "", message); }
    void Log(LogType type, const std::string& category, const std::string& message);
    void LogException(std::exception_ptr error);

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    /// Returns the handler before, for passing messages on. The first one prints to the standard error.
    Handler ReplaceHandler(Handler replacement);

private:
    static void Print(LogType type, const std::string& category, const std::string& message);

    std::atomic<bool> enabled = true;
    std::mutex mutex;
    Handler handler = Print;
};

/// For a `catch` block at one of the engine's dispatch points: reports the error, logs it and raises the event above.
void ReportUnhandled(std::string_view where);

/// Runs a hook or callback of the game so that its error ends only that call.
template <class Call>
void Guard(std::string_view where, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportUnhandled(where);
    }
}

}
