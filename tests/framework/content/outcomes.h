/*
 * Turns the ways an asynchronous operation can end into text lines that a test compares in order.
 * Of() hooks the outcomes of one operation to a shared log, and Take() hands that log over.
 */
#pragma once

#include "framework/core/asynchronous_operation.h"

namespace Testing {

/// Notes how asynchronous calls end, as lines such as "save complete".
class Outcomes : public Base::Tracked {
public:
    template <class... TData>
    Zelvoran::DefaultAsynchronousOperationOf<TData...> Of(const std::string& name, TData&... results) {
        // The results are captured by reference, so the caller's variables must outlive the
        // operation.
        Zelvoran::DefaultAsynchronousOperationOf<TData...> operation(this, [=, this, &results...](TData... data) {
            ((results = data), ...);
            lines.push_back(name + " complete");
        });
        operation.failedAction.Add(this, [=, this](const auto& error) {
            lastError = error;
            lines.push_back(name + " failed");
        });
        operation.exceptionAction.Add(this, [=, this](auto) { lines.push_back(name + " threw"); });
        operation.cancelAction.Add(this, Note(name + " cancelled"));
        return operation;
    }
    Base::Action<> Note(const std::string& line) {
        return Base::Bind(this, [=, this] { lines.push_back(line); });
    }
    // Empties the log while returning it, so a call gives only the lines added since the last one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    Base::Shared<Zelvoran::IError> lastError;

private:
    std::vector<std::string> lines;
};

}
