#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Base {

/// The base of every error that the game throws.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Declares a kind of error that adds nothing but its type.
#define DECLARE_ERROR(Name, Parent, defaultMessage) \
    class Name : public Parent {                    \
    public:                                         \
        using Parent::Parent;                       \
        Name() : Parent(defaultMessage) {}          \
    }

DECLARE_ERROR(InvalidOperationError, Error, "The operation is not valid in the current state");
DECLARE_ERROR(ObjectDisposedError, InvalidOperationError, "The object has been disposed");
DECLARE_ERROR(ArgumentError, Error, "An argument is not valid");
DECLARE_ERROR(ArgumentNullError, ArgumentError, "An argument is missing");
DECLARE_ERROR(ArgumentOutOfRangeError, ArgumentError, "An argument is out of range");
DECLARE_ERROR(KeyNotFoundError, Error, "The key is not present");
DECLARE_ERROR(InvalidCastError, Error, "The object is of another type");
DECLARE_ERROR(NullReferenceError, Error, "The reference is empty");
DECLARE_ERROR(MissingComponentError, Error, "A component that is needed is missing");
DECLARE_ERROR(NotImplementedError, Error, "The operation is not implemented");
DECLARE_ERROR(NotSupportedError, Error, "The operation is not supported");
DECLARE_ERROR(FormatError, Error, "The text is not in the expected format");
DECLARE_ERROR(OverflowError, Error, "The number is out of range");
DECLARE_ERROR(CryptographicError, Error, "The cryptographic operation failed");
DECLARE_ERROR(IoError, Error, "The file operation failed");
DECLARE_ERROR(FileNotFoundError, IoError, "The file does not exist");

/// The message of any exception.
std::string MessageOf(std::exception_ptr error);
/// The class of any exception, without its namespace.
std::string TypeNameOf(std::exception_ptr error);

/// To be called wherever an error is caught and the game carries on. `where` names the catching place. Any thread.
void ReportCaught(std::string_view where, std::exception_ptr error = std::current_exception());

/// Runs `action`, and reports what it throws. False when it threw.
template <class Action>
bool CatchAndReport(std::string_view where, Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        ReportCaught(where);
        return false;
    }
}

/// Receives every `ReportCaught` while it lives, one call at a time. The newest listener hides the older ones.
class CaughtErrorListener {
public:
    using Handler = std::function<void(std::string_view where, std::exception_ptr error)>;

    explicit CaughtErrorListener(Handler handler);
    ~CaughtErrorListener();
    CaughtErrorListener(const CaughtErrorListener&) = delete;
    CaughtErrorListener& operator=(const CaughtErrorListener&) = delete;

private:
    Handler handler;
};

}
