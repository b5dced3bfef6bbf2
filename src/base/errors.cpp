/*
 * Describes caught exceptions and passes them to the newest living listener, through a list shared
 * by all threads under one mutex.
 */
#include "base/errors.h"

#include <mutex>
#include <vector>

#include "base/type_name.h"

namespace Base {
namespace {

// Recursive because handlers run while it is held, and one may itself report an error or create a
// listener on the same thread.
std::recursive_mutex listenersMutex;
std::vector<const CaughtErrorListener::Handler*> listeners;

}

std::string MessageOf(std::exception_ptr error) {
    if (!error) return "";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "Unknown error";
    }
}

std::string TypeNameOf(std::exception_ptr error) {
    return error ? WithoutScope(SourceNameOf(*error.__cxa_exception_type())) : "";
}

void ReportCaught(std::string_view where, std::exception_ptr error) {
    std::scoped_lock lock(listenersMutex);
    if (!listeners.empty()) (*listeners.back())(where, error);
}

CaughtErrorListener::CaughtErrorListener(Handler handler) : handler(std::move(handler)) {
    std::scoped_lock lock(listenersMutex);
    // The list holds the address of the member, so the listener must stay in place until its
    // destructor removes it.
    listeners.push_back(&this->handler);
}

CaughtErrorListener::~CaughtErrorListener() {
    std::scoped_lock lock(listenersMutex);
    std::erase(listeners, &handler);
}

}
