#pragma once

#include "platform/cloud_saves.h"
#include "template/prelude.h"

namespace Zelvoran::Execution {
class ExecutionManager;
}

namespace Template {

class TemplateSaveGameManager;
class SaveGame;

/// Keeps a copy of the save database away from the device.
class ICloudPlatform : public Tracked {
public:
    virtual void Initialise() = 0;
    virtual void Shutdown() = 0;
    virtual void Store(const std::string& contents) = 0;
    /// The player has decided about the game that was offered.
    virtual void LoadComplete() = 0;
    virtual void Delete() = 0;
};

/// What every cloud platform shares: its manager, and routines on the manager's object.
class CloudPlatform : public ICloudPlatform {
public:
    explicit CloudPlatform(TemplateSaveGameManager& manager);

    TemplateSaveGameManager& GetManager() const { return *manager; }
    /// Whether this device has ever written the cloud copy.
    bool Stored() const;
    /// Offers a game that was read from the cloud.
    void LoadedSaveGame(Shared<SaveGame> game);
    Ref<Execution::ExecutionManager> GetExecutionManager() const;
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

private:
    Ref<TemplateSaveGameManager> manager;
};

/// For devices without cloud saves.
class EmptyPlatform : public ICloudPlatform {
public:
    void Initialise() override {}
    void Shutdown() override {}
    void Store(const std::string&) override {}
    void LoadComplete() override {}
    void Delete() override {}
};

/// The copy in the player's account. A device that has never written it offers it first; any other just overwrites it.
class AndroidPlatform : public CloudPlatform {
public:
    enum class State { Initialising, Unavailable, Loading, Ready, Saving, Deleting, Disabled };

    static constexpr const char* SaveGameName = "SaveGame";

    AndroidPlatform(TemplateSaveGameManager& manager, ::Platform::CloudSaves& cloud);

    void Initialise() override;
    void Shutdown() override {}
    /// A text is dropped while another operation runs, or an offered game waits.
    void Store(const std::string& contents) override;
    void LoadComplete() override;
    void Delete() override;

private:
    using SavedGame = ::Platform::CloudSaves::SavedGame;

    void OnAuthenticated(bool succeeded);
    void BecomeReady();
    void BecomeUnavailable();
    void Load();
    void OnRead(const SavedGame& savedGame, const std::optional<Bytes>& bytes);
    void Write(std::string contents);
    void OnCommitted(bool succeeded);
    void OnListed(const std::optional<std::vector<SavedGame>>& savedGames);

    Ref<::Platform::CloudSaves> cloud;
    State state = State::Initialising;
    /// The latest text from before the sign-in had ended.
    std::optional<std::string> cachedContents;
};

}
