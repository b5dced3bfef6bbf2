#pragma once

#include "framework/core/manager.h"
#include "template/prelude.h"

namespace Template {

/// The store's rating prompt and its updates. Every callback may be empty.
class GooglePlayPluginsManager : public Manager {
public:
    /// Completes with true once the store has had its turn, whatever it made of it.
    void ShowReview(Action<bool> onComplete);
    /// Ignored while an earlier check is unfinished. `updateAvailable` gets the action that downloads, and
    /// `updateComplete` the one that installs; a step without its callback goes ahead unasked.
    void CheckForUpdate(Action<Action<>> updateAvailable, Action<float> updateProgress,
                        Action<Action<>> updateComplete);

private:
    Routine Download(Action<float> updateProgress, Action<Action<>> updateComplete);
    void Install();

    bool checkingForUpdate = false;
};

}
