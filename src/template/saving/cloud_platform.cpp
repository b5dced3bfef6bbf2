/*
 * Runs the player's cloud copy as a small state machine whose steps are callbacks of the cloud
 * service. After sign-in, a device that has stored before goes straight to Ready, while any other
 * reads the copy and hands it to the manager, staying in Loading until `LoadComplete`. `Store`
 * writes in Ready and caches during sign-in, so the state decides what becomes of a text. A failed
 * sign-in or read ends in Unavailable, and a finished commit, good or bad, returns to Ready.
 */
#include "template/saving/cloud_platform.h"

#include <algorithm>

#include "base/utf8.h"
#include "framework/core/execution/execution_manager.h"
#include "framework/core/hierarchy/initialiser.h"
#include "template/saving/save_game.h"
#include "template/saving/template_save_game_manager.h"

namespace Template {

CloudPlatform::CloudPlatform(TemplateSaveGameManager& manager) : manager(&manager) {}

bool CloudPlatform::Stored() const { return manager->PlatformStored(); }

void CloudPlatform::LoadedSaveGame(Shared<SaveGame> game) { manager->LoadedSaveGame(std::move(game)); }

Ref<Execution::ExecutionManager> CloudPlatform::GetExecutionManager() const {
    return manager->GetInitialiser()->GetExecutionManager();
}

RoutineHandle CloudPlatform::StartRoutine(Routine routine) { return manager->StartRoutine(std::move(routine)); }

AndroidPlatform::AndroidPlatform(TemplateSaveGameManager& manager, Platform::CloudSaves& cloud)
    : CloudPlatform(manager), cloud(&cloud) {}

void AndroidPlatform::Initialise() { cloud->Authenticate(Bind(this, &AndroidPlatform::OnAuthenticated)); }

void AndroidPlatform::OnAuthenticated(bool succeeded) {
    if (!succeeded) return BecomeUnavailable();
    // Without an earlier write from here, a write now would replace a copy that the player has not
    // been offered yet.
    Stored() ? BecomeReady() : Load();
}

void AndroidPlatform::BecomeReady() {
    state = State::Ready;
    // Ready has to be set before this, because `Write` moves the state on to Saving.
    if (auto contents = std::exchange(cachedContents, {})) Write(std::move(*contents));
}

void AndroidPlatform::BecomeUnavailable() {
    state = State::Unavailable;
    cachedContents.reset();
}

void AndroidPlatform::Store(const std::string& contents) {
    if (state == State::Ready) Write(contents);
    // Each text is the whole database, so a later one replaces the cached one and nothing needs
    // merging.
    if (state == State::Initialising) cachedContents = contents;
}

void AndroidPlatform::Load() {
    state = State::Loading;
    cloud->Open(SaveGameName, Bind(this, [this](std::optional<SavedGame> opened) {
                    if (!opened) return BecomeUnavailable();
                    cloud->Read(*opened, Bind(this, std::bind_front(&AndroidPlatform::OnRead, this, *opened)));
                }));
}

void AndroidPlatform::OnRead(const SavedGame& savedGame, const std::optional<Bytes>& bytes) {
    if (!bytes) return BecomeUnavailable();
    // A copy of nothing but blanks holds no game either.
    const std::string contents = TextOf(*bytes);
    if (IsBlank(contents)) return BecomeReady();

    const Shared<SaveGame> game = SaveGame::FromText(contents, savedGame.description);
    // Such a copy would look like a new game, and accepting it would wipe the device's.
    if (game->DeserialiseException) {
        ReportCaught("Cloud save", game->DeserialiseException);
        return BecomeUnavailable();
    }
    // The state stays Loading, which keeps `Store` from overwriting the copy while the player
    // decides.
    LoadedSaveGame(game);
}

void AndroidPlatform::LoadComplete() {
    if (state != State::Loading) throw InvalidOperationError("Platform is not loading");
    state = State::Ready;
}

void AndroidPlatform::Write(std::string contents) {
    // Set before the asynchronous open, so a second `Store` cannot start a commit beside this one.
    state = State::Saving;
    cloud->Open(SaveGameName, Bind(this, [this, contents = std::move(contents)](std::optional<SavedGame> opened) {
                    // Takes the same way out as a failed commit, so the next `Store` can try
                    // again.
                    if (!opened) return OnCommitted(false);
                    opened->description = SaveGame::DateName();
                    cloud->Commit(*opened, BytesOf(contents), Bind(this, &AndroidPlatform::OnCommitted));
                }));
}

void AndroidPlatform::OnCommitted(bool succeeded) {
    if (succeeded) GetManager().SetPlatformStored(true);
    state = State::Ready;
}

void AndroidPlatform::Delete() {
    if (state != State::Ready) return;
    state = State::Deleting;
    cloud->List(Bind(this, &AndroidPlatform::OnListed));
}

void AndroidPlatform::OnListed(const std::optional<std::vector<SavedGame>>& savedGames) {
    // Set first, so that a failed listing or a missing copy leaves the platform usable.
    state = State::Ready;
    if (!savedGames) return;
    const auto found = std::ranges::find(*savedGames, SaveGameName, &SavedGame::fileName);
    if (found == savedGames->end()) return;
    cloud->Delete(*found);
    // `Store` ignores this state, so the deleted copy is not written again.
    state = State::Disabled;
}

}
