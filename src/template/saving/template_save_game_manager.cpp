/*
 * Keeps the current game in memory, answers the typed reads from it, and stores it as one text
 * under `ContentsKey`, with a copy for the cloud platform. Start-up reads that text or, where
 * there is none, gathers the values of older separate keys. A game offered by the platform waits
 * in `loadedGame` until it is replaced or rejected, and both ways end in `LoadedSaveGameComplete`.
 * While `currentGame` is null, reads give defaults, and sets and stores do nothing, which protects
 * a stored text that could not be read.
 */
#include "template/saving/template_save_game_manager.h"

#include <fmt/format.h>

#include <fstream>

#include "base/utf8.h"
#include "engine/content/content.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "template/saving/cloud_platform.h"
#include "template/saving/diagnostic_export.h"
#include "template/saving/key_pattern.h"
#include "template/saving/template_save_game_manager_data.h"
#include "template/startup/base_template_initialiser.h"

REGISTER_TYPE(Template::TemplateSaveGameManager);

namespace Template {

void TemplateSaveGameManager::OnInitialise() {
    SaveGameManager::OnInitialise();
    // Created before `Load`, whose final `Store` hands the platform its first text; not yet signed
    // in, the platform caches it.
    platform = MakeShared<AndroidPlatform>(*this, Engine::Service<::Platform::CloudSaves>());
    Load(GetInitialiser().Cast<BaseTemplateInitialiser>()->FirstSession());
}

void TemplateSaveGameManager::OnDeactivate() {
    // Drops a pending offer together with its listeners. The current game stays.
    gameLoadedAction.Clear();
    loadedGame = nullptr;
    loadDelayed = false;
    SaveGameManager::OnDeactivate();
}

void TemplateSaveGameManager::OnShutdown() {
    if (currentGame) {
        // The member is emptied, so a later `Store` skips the cloud.
        std::exchange(platform, nullptr)->Shutdown();
        platformInitialised = false;
    }
    SaveGameManager::OnShutdown();
}

void TemplateSaveGameManager::OnPause(bool paused) {
    SaveGameManager::OnPause(paused);
    // Android may end a paused app without another call, so this is the last sure moment to save.
    // Changes made while paused are saved one by one through `CheckPaused`.
    if (paused) Save();
    currentlyPaused = paused;
}

void TemplateSaveGameManager::OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle) {
    SaveGameManager::OnLoadSceneAssets(parentHandle);
    // Ends the refusal that `ReplaceGame` began, now that the scene is loading anew.
    refusingWrites = false;
}

void TemplateSaveGameManager::Load(bool firstSession) {
    if (HasDirectContents()) {
        const Shared<Game> stored = Game::FromText(DirectContents());
        if (stored->DeserialiseException) {
            // `currentGame` stays null, so `Store` returns early and the damaged text is not
            // overwritten.
            GetInitialiser()->InitialisationException(stored->DeserialiseException, true);
        } else {
            currentGame = stored;
        }
        return;
    }

    try {
        // A first session has no older keys to recover. Later ones fall back to an empty game when
        // there is no valid recovery data.
        currentGame = firstSession ? MakeShared<Game>() : RecoverSaveGame().value_or(MakeShared<Game>());
    } catch (...) {
        // Passed on, it would leave the start-up waiting on its splash for good. Halting, as a damaged text does, holds
        // the store, so the old keys that are already gone here are still there at the next launch.
        GetInitialiser()->InitialisationException(std::current_exception(), true);
        return;
    }
    // Recovery has deleted the old keys, so their values have to be put under `ContentsKey` at
    // once. The next launch then takes the direct way above.
    Store();
}

std::optional<Shared<SaveGame>> TemplateSaveGameManager::RecoverSaveGame() {
    const auto data = Engine::Slot<Engine::Content>().Load<TemplateSaveGameManagerData>("SaveGame/Data");
    if (!data || !data->Valid()) return std::nullopt;
    const auto game = MakeShared<Game>();
    for (const std::string& key : data->Keys()) {
        std::optional<SavedValue> value = data->Recover(key);
        // A key without a recoverable value is not deleted.
        if (!value) continue;
        game->Set(key, std::move(*value));
        Engine::Service<::Platform::Preferences>().DeleteKey(key);
    }
    return game;
}

void TemplateSaveGameManager::Store() {
    if (!currentGame) return;
    const std::string contents = currentGame->Contents();
    // Calls the base class on purpose: this class's own `SetString` would put the whole text into
    // the game as one of its values.
    SaveGameManager::SetString(ContentsKey, contents);
    // A held store belongs to a start-up that has not gone through, which leaves the cloud copy as it is too.
    if (platform && !Engine::Service<::Platform::Preferences>().IsHeld()) platform->Store(contents);
}

void TemplateSaveGameManager::Save() {
    // Has to come first, so that the base class saves the present text and not the previous one.
    Store();
    SaveGameManager::Save();
}

void TemplateSaveGameManager::CheckPaused(const std::string& /*key*/) {
    if (currentlyPaused) Save();
}

bool TemplateSaveGameManager::HasDirectContents() {
    // Asks the preferences themselves, because `HasKey` looks in the current game first.
    return Engine::Service<::Platform::Preferences>().HasKey(ContentsKey);
}

std::string TemplateSaveGameManager::DirectContents() {
    return Engine::Service<::Platform::Preferences>().GetString(ContentsKey);
}

bool TemplateSaveGameManager::HasKey(const std::string& key) {
    return (currentGame && currentGame->Contains(key)) || SaveGameManager::HasKey(key);
}

void TemplateSaveGameManager::DeleteAll() {
    // Empties the game but keeps the object, so values can still be set afterwards.
    if (currentGame) currentGame->Clear();
    SaveGameManager::DeleteAll();
}

void TemplateSaveGameManager::DeleteKey(const std::string& key) {
    // The base class's key goes even while changes to the game are refused.
    SaveGameManager::DeleteKey(key);
    if (!currentGame || refusingWrites) return;
    currentGame->Remove(key);
    CheckPaused(key);
}

bool TemplateSaveGameManager::Set(const std::string& key, SavedValue value) {
    // Checked before anything else, so a null throws even when the value would have been dropped.
    if (std::holds_alternative<std::monostate>(value)) {
        throw InvalidOperationError("Setting null values to this data type is not supported");
    }
    // False tells the caller that the value was dropped.
    if (!currentGame || refusingWrites) return false;
    currentGame->Set(key, std::move(value));
    CheckPaused(key);
    return true;
}

void TemplateSaveGameManager::SetString(const std::string& key, const std::string& value) {
    // The typed setters share this gate; `Set` and `DeleteKey` do not look at it themselves.
    if (SavingEnabled()) Set(key, value);
}

std::string TemplateSaveGameManager::GetString(const std::string& key, const std::string& defaultValue) {
    return currentGame ? currentGame->GetString(key, defaultValue) : defaultValue;
}

void TemplateSaveGameManager::SetBoolean(const std::string& key, bool value) {
    if (SavingEnabled()) Set(key, value);
}

bool TemplateSaveGameManager::GetBoolean(const std::string& key, bool defaultValue) {
    return currentGame ? currentGame->GetBoolean(key, defaultValue) : defaultValue;
}

void TemplateSaveGameManager::SetInt(const std::string& key, int value) {
    if (SavingEnabled()) Set(key, value);
}

int TemplateSaveGameManager::GetInt(const std::string& key, int defaultValue) {
    return currentGame ? currentGame->GetInt(key, defaultValue) : defaultValue;
}

void TemplateSaveGameManager::SetFloat(const std::string& key, float value) {
    if (SavingEnabled()) Set(key, value);
}

float TemplateSaveGameManager::GetFloat(const std::string& key, float defaultValue) {
    return currentGame ? currentGame->GetFloat(key, defaultValue) : defaultValue;
}

void TemplateSaveGameManager::SetDouble(const std::string& key, double value) {
    if (SavingEnabled()) Set(key, value);
}

double TemplateSaveGameManager::GetDouble(const std::string& key, double defaultValue) {
    return currentGame ? currentGame->GetDouble(key, defaultValue) : defaultValue;
}

void TemplateSaveGameManager::SetLong(const std::string& key, int64_t value) {
    if (SavingEnabled()) Set(key, value);
}

int64_t TemplateSaveGameManager::GetLong(const std::string& key, int64_t defaultValue) {
    return currentGame ? currentGame->GetLong(key, defaultValue) : defaultValue;
}

void TemplateSaveGameManager::SetCollection(const std::string& key, const CollectionType& type, const std::any& value) {
    // A collection that is none becomes a null value, which `Set` answers with an exception.
    if (SavingEnabled()) Set(key, type.isNone(value) ? SavedValue() : SavedCollection(type, value));
}

std::any TemplateSaveGameManager::GetCollection(const std::string& key, const CollectionType& type,
                                                std::any defaultValue) {
    if (!currentGame) return defaultValue;
    return currentGame->GetCollection(key, type, std::move(defaultValue));
}

void TemplateSaveGameManager::InitialisePlatform() {
    if (platformInitialised) return;
    // Without a current game the sign-in is skipped, so no cloud game is offered over a load that
    // was halted.
    if (currentGame) platform->Initialise();
    platformInitialised = true;
}

void TemplateSaveGameManager::LoadedSaveGame(Shared<Game> game) {
    // Kept even when it is announced at once, for listeners that register later and for the answer
    // to the offer.
    loadedGame = game;
    if (delayLoad) {
        loadDelayed = true;
    } else {
        gameLoadedAction(game);
    }
}

void TemplateSaveGameManager::SetDelayLoad(bool value) {
    delayLoad = value;
    // The exchange clears the flag before the call, so one delayed game is announced once, however
    // often the delay is lifted.
    if (!delayLoad && std::exchange(loadDelayed, false)) gameLoadedAction(loadedGame);
}

void TemplateSaveGameManager::RegisterGameLoadedAction(Action<Shared<Game>> action) {
    // A late listener is called straight away and not added, so it does not hear of the same game
    // twice.
    if (loadedGame && !delayLoad) {
        action(loadedGame);
    } else {
        gameLoadedAction.Add(this, std::move(action));
    }
}

// Takes its own reference, since `LoadedSaveGameComplete` clears `loadedGame`. The current game is
// swapped before that call, because the call ends with `Store`, which has to write the new game.
void TemplateSaveGameManager::ReplaceGame(Shared<Game> game) {
    WillReplaceSaveGame();
    currentGame = std::move(game);
    HasReplacedSaveGame();
    LoadedSaveGameComplete();
    // Until the restart has loaded its scene, values set by the outgoing one would end up in the
    // new game.
    refusingWrites = true;
    try {
        GetInitialiser().Cast<BaseTemplateInitialiser>()->Restart();
    } catch (...) {
        // Without a restart the game goes on here, and must still be saved.
        refusingWrites = false;
        throw;
    }
}

// The current game stays, and the final `Store` offers it to the platform in place of the rejected
// copy.
void TemplateSaveGameManager::RejectGame(const Shared<Game>&) { LoadedSaveGameComplete(); }

void TemplateSaveGameManager::LoadedSaveGameComplete() {
    // Read before `loadedGame` is cleared.
    const bool wasDebug = loadedGame && loadedGame->Debug;
    loadedGame = nullptr;
    loadDelayed = false;
    gameLoadedAction.Clear();
    // A debug game did not come from the platform, whose `LoadComplete` throws unless it is
    // loading.
    if (!wasDebug) platform->LoadComplete();
    // Has to follow `LoadComplete`, as the platform drops texts until it is Ready again.
    Store();
}

std::string TemplateSaveGameManager::Export(std::exception_ptr exception, const std::string& marker) {
    std::string comment = "An exception was thrown\nException:\n" + FullTextOf(exception);
    if (!marker.empty()) comment += "\nMarker: " + marker;
    // Read from the store and not from memory, so the report also works when no game could be
    // loaded.
    const Shared<Game> stored = Game::FromText(DirectContents());
    if (stored->DeserialiseException) {
        comment += "\nDecode Exception:\n" + FullTextOf(stored->DeserialiseException);
        // The game is empty after a failed read, so the raw text goes along to keep the data in
        // the report.
        comment += "\nContents:\n" + DirectContents();
    }
    return Export(stored->ToJson(), comment);
}

std::string TemplateSaveGameManager::Export(const Json& dictionary, const std::string& comment) {
    return fmt::format("{}\n{}\n{}\n", ExportHeader, ExportContainer(comment, dictionary).Encode(), ExportFooter);
}

std::string TemplateSaveGameManager::Export(std::string comment) const {
    Json dictionary = Json::Object();
    try {
        dictionary.Set("Memory Contents", currentGame->Contents());
    } catch (const std::exception&) {
        // A game that cannot be encoded is noted in the comment, and the stored text is still
        // exported.
        comment += "\nEncode Exception:\n" + FullTextOf(std::current_exception());
    }
    // Beside the memory contents this shows what has changed since the last store.
    dictionary.Set("Stored Contents", DirectContents());
    return Export(dictionary, comment);
}

int TemplateSaveGameManager::DebugSize() const {
    // Counts UTF-16 units, not bytes; -1 means that there is no game.
    return currentGame ? static_cast<int>(CountUtf16Units(currentGame->Contents())) : -1;
}

std::vector<std::string> TemplateSaveGameManager::AdvancedKeys() const {
    return currentGame ? currentGame->Database.Keys() : std::vector<std::string>();
}

void TemplateSaveGameManager::AdvancedDelete(const std::string& expandableKey) {
    // Loops over a copy of the keys, so `DeleteKey` can change the database meanwhile.
    for (const std::string& key : AdvancedKeys()) {
        if (TemplateSaveGameManagerData::MatchKey(expandableKey, key)) DeleteKey(key);
    }
}

// Sends an empty debug game through the same steps as a cloud offer. Accepting it replaces the
// current game.
void TemplateSaveGameManager::DebugFakeLoad() { LoadedSaveGame(Game::FromDatabase({}, "Fake Load")); }

void TemplateSaveGameManager::DebugLoadEditorSave() {
    std::ifstream file(Engine::Service<::Platform::Application>().ShippedFilesFolder() / "editorsavegame.json");
    // If the file cannot be opened, the iterators yield an empty text and the offered game is
    // empty.
    LoadedSaveGame(Game::FromDebugFlag(true, "Editor Load", std::string(std::istreambuf_iterator<char>(file), {})));
}

void TemplateSaveGameManager::SetDebugRejectGame(bool /*value*/) {
    // The value is ignored: either setting rejects the waiting game, and without one nothing
    // happens.
    if (loadedGame) LoadedSaveGameComplete();
}

void TemplateSaveGameManager::SetDebugReplaceGame(bool /*value*/) {
    if (loadedGame) ReplaceGame(loadedGame);
}

// Asks for the cloud copy alone to go; the current game and the stored text remain. The Android
// platform ignores this unless it is Ready.
void TemplateSaveGameManager::DebugDeleteSave() { platform->Delete(); }

}
