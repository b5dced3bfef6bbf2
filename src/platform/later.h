#pragma once

#include <vector>

#include "base/event.h"

namespace Platform {

/// The answers that a service owes, kept until its next pump.
class Later {
public:
    void Add(Base::Action<> answer) { answers.push_back(std::move(answer)); }

    bool Empty() const { return answers.empty(); }

    /// An answer that is added meanwhile waits for the next call; one that throws does not hold up the others.
    void Deliver() {
        for (const auto& answer : std::exchange(answers, {})) Base::CatchAndReport("Platform answer", answer);
    }

private:
    std::vector<Base::Action<>> answers;
};

}
