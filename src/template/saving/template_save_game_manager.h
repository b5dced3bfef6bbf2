#pragma once

#include "framework/foundation/saving/save_game_manager.h"
#include "template/saving/save_game.h"

namespace Template {

class ICloudPlatform;
class CloudPlatform;
class AndroidPlatform;
class EmptyPlatform;
struct ExportContainer;

/// Keeps the whole game in memory, and stores it as one JSON text in the preferences and in the cloud. In the
/// foreground only a pause or `Save` stores it; while paused every change does.
class TemplateSaveGameManager : public SaveGameManager {
public:
    using Game = SaveGame;
    using IPlatform = ICloudPlatform;
    // A member named so hides the namespace `::Platform` in this class.
    using Platform = CloudPlatform;
    using AndroidPlatform = Template::AndroidPlatform;
    using EmptyPlatform = Template::EmptyPlatform;
    using ExportContainer = Template::ExportContainer;

    static constexpr const char* ContentsKey = "TemplateSaveGameManager_Contents";
    static constexpr const char* PlatformStoredKey = "TemplateSaveGameManager_PlatformStored";
    static constexpr const char* ExportHeader = "---DiagnosticStart---";
    static constexpr const char* ExportFooter = "---DiagnosticEnd---";

    /// Also true for a plain preference, which no read returns.
    bool HasKey(const std::string& key) override;
    void DeleteAll() override;
    void DeleteKey(const std::string& key) override;
    void Save() override;

    /// False when the stored game was damaged, so that there is none to change, and while the managers of a replaced
    /// game are going. Throws for none.
    bool Set(const std::string& key, SavedValue value);
    void SetString(const std::string& key, const std::string& value) override;
    void SetBoolean(const std::string& key, bool value) override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetDouble(const std::string& key, double value) override;
    void SetLong(const std::string& key, int64_t value) override;

    /// Reads are strict: a value of another kind gives the default. See `SaveGame`.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    bool GetBoolean(const std::string& key, bool defaultValue = false) override;
    int GetInt(const std::string& key, int defaultValue = 0) override;
    float GetFloat(const std::string& key, float defaultValue = 0) override;
    double GetDouble(const std::string& key, double defaultValue = 0) override;
    int64_t GetLong(const std::string& key, int64_t defaultValue = 0) override;

    /// Reads the stored game, or makes the first one and stores it. Once, at initialisation.
    void Load(bool firstSession);
    /// Writes the game to the preferences and hands it to the cloud; `Save` also commits it.
    void Store();
    /// The game that older versions kept in single preferences; none without a final list of their keys.
    static std::optional<Shared<Game>> RecoverSaveGame();

    /// The text in the preferences, whatever is in memory.
    static bool HasDirectContents();
    static std::string DirectContents();
    /// Saves at once while paused. The key is not needed to do so.
    void CheckPaused(const std::string& key);

    /// Signs in to the cloud, once.
    void InitialisePlatform();
    bool PlatformInitialised() const { return platformInitialised; }
    /// Whether this device has ever written the cloud copy.
    bool PlatformStored() { return SaveGameManager::GetBoolean(PlatformStoredKey); }
    void SetPlatformStored(bool value) { SaveGameManager::SetBoolean(PlatformStoredKey, value); }

    /// Offers a game, which then waits for `ReplaceGame` or `RejectGame`.
    void LoadedSaveGame(Shared<Game> game);
    /// Holds offers back while set.
    void SetDelayLoad(bool value);
    /// An offer that is already waiting goes to the action at once. Bind it to its owner.
    void RegisterGameLoadedAction(Action<Shared<Game>> action);
    /// Goes on with that game, and restarts the template.
    void ReplaceGame(Shared<Game> game);
    /// Goes on with the device's game, which overwrites the cloud copy.
    void RejectGame(const Shared<Game>& game);
    /// Empties the offer, and lets the cloud write again.
    void LoadedSaveGameComplete();

    /// The body of a crash report, with the stored game, however damaged.
    static std::string Export(std::exception_ptr exception, const std::string& marker);
    static std::string Export(const Json& dictionary, const std::string& comment);
    /// The game in memory beside the stored one.
    std::string Export(std::string comment) const;

    /// In characters; -1 without a game.
    int DebugSize() const;
    bool AdvancedAvailable() const { return bool(currentGame); }
    std::vector<std::string> AdvancedKeys() const;
    /// Deletes the keys that the pattern stands for (see `ExpandKey`) from the game.
    void AdvancedDelete(const std::string& expandableKey);
    void DebugFakeLoad();
    /// Offers the shipped file "editorsavegame.json".
    void DebugLoadEditorSave();
    /// These read true while no game waits; writing any value while one waits declines it, or goes on with it.
    bool DebugRejectGame() const { return !loadedGame; }
    void SetDebugRejectGame(bool value);
    bool DebugReplaceGame() const { return !loadedGame; }
    void SetDebugReplaceGame(bool value);
    void DebugDeleteSave();

protected:
    void OnInitialise() override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;
    void OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle) override;

    void SetCollection(const std::string& key, const CollectionType& type, const std::any& value) override;
    std::any GetCollection(const std::string& key, const CollectionType& type, std::any defaultValue) override;

private:
    /// Empty for good when the stored text is damaged, so that nothing overwrites it.
    Shared<Game> currentGame;
    Shared<Game> loadedGame;
    Event<Shared<Game>> gameLoadedAction;
    bool currentlyPaused = false;
    bool delayLoad = false;
    bool loadDelayed = false;
    bool platformInitialised = false;
    /// From `ReplaceGame` until the restart loads its scene's assets, the managers of the game that was replaced still
    /// store what they hold as they pause and shut down; none of it belongs in the new game.
    bool refusingWrites = false;
    Shared<IPlatform> platform;
};

}
