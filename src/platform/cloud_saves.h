#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "platform/services.h"

namespace Platform {

/// The saved games of the player's account. Answers come on the main thread, never inside the call that asked, and
/// none in an answer means failure.
class CloudSaves : public Service {
public:
    struct SavedGame {
        std::string fileName;
        std::string description;
    };

    /// Everything else fails until this has succeeded.
    virtual void Authenticate(Action<bool> onComplete) = 0;
    /// A game that was never committed opens empty. Of conflicting copies, the one saved last is kept.
    virtual void Open(const std::string& fileName, Action<std::optional<SavedGame>> onComplete) = 0;
    virtual void Read(const SavedGame& game, Action<std::optional<Bytes>> onComplete) = 0;
    /// Replaces the bytes and the description together.
    virtual void Commit(const SavedGame& game, Bytes bytes, Action<bool> onComplete) = 0;
    virtual void List(Action<std::optional<std::vector<SavedGame>>> onComplete) = 0;
    virtual void Delete(const SavedGame& game) = 0;
};

}
