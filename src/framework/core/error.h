#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <typeinfo>

#include "framework/core/debug_log_type.h"

namespace Zelvoran {

/// Why asynchronous work failed. It travels as `Shared<IError>`.
class IError {
public:
    virtual ~IError() = default;

    /// Called for a failure that nobody handles.
    virtual void Log() const = 0;
};

/// A failure that began as an exception. It is carried, never printed.
class ExceptionError : public IError {
public:
    explicit ExceptionError(std::exception_ptr exception) : exception(std::move(exception)) {}

    void Log() const override {}

    std::exception_ptr exception;
};

/// A failure told in words. It is carried, never printed.
class LogError : public IError {
public:
    LogError(std::string logCategory, std::string message)
        : logCategory(std::move(logCategory)), message(std::move(message)) {}
    /// Takes the category from the object's class.
    template <std::derived_from<IDebugLogType> T>
    LogError(const T& logObject, std::string message) : LogError(CategoryOf(typeid(logObject)), std::move(message)) {}

    void Log() const override {}

    std::string logCategory;
    std::string message;

private:
    static std::string CategoryOf(const std::type_info& type);
};

/// The log category of asynchronous operations.
struct OperationLog {
    static constexpr const char* Category = "Zelvoran.AsynchronousOperation";
};

}
