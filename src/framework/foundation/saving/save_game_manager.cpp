/*
 * Reads and writes typed saved values in the preferences store. Strings, integers and floats go
 * straight to it, while booleans, doubles, 64-bit integers and collections are encoded by
 * `PlayerPrefsHelper`. The setters check `savingEnabled`, whereas reads, deletions and `Save` go
 * ahead regardless. The nullable, get-or-set, legacy and version functions build on the virtual
 * ones, so they also work for a subclass that keeps its values elsewhere.
 */
#include "framework/foundation/saving/save_game_manager.h"

#include "framework/foundation/saving/player_prefs_helper.h"
#include "platform/preferences.h"

REGISTER_TYPE(Zelvoran::SaveGameManager);

namespace Zelvoran {
namespace {

using Helper::PlayerPrefsHelper;

Platform::Preferences& Store() { return Engine::Service<Platform::Preferences>(); }

}

bool SaveGameManager::HasKey(const std::string& key) { return Store().HasKey(key); }

void SaveGameManager::DeleteAll() { Store().DeleteAll(); }

void SaveGameManager::DeleteKey(const std::string& key) { Store().DeleteKey(key); }

void SaveGameManager::Save() {
    // The commit runs inside the wrapper so that an exception from it does not reach the caller.
    CatchAndReport("Saving", [] { Store().Commit(); });
}

void SaveGameManager::SetString(const std::string& key, const std::string& value) {
    // While saving is disabled the call is dropped, not queued: the earlier stored value stays and
    // is what later reads return.
    if (savingEnabled) Store().Set(key, value);
}

std::string SaveGameManager::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

void SaveGameManager::SetBoolean(const std::string& key, bool value) {
    if (savingEnabled) PlayerPrefsHelper::SetBoolean(key, value);
}

bool SaveGameManager::GetBoolean(const std::string& key, bool defaultValue) {
    return PlayerPrefsHelper::GetBoolean(key, defaultValue);
}

void SaveGameManager::SetInt(const std::string& key, int value) {
    if (savingEnabled) Store().Set(key, value);
}

int SaveGameManager::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }

void SaveGameManager::SetFloat(const std::string& key, float value) {
    if (savingEnabled) Store().Set(key, value);
}

float SaveGameManager::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

void SaveGameManager::SetDouble(const std::string& key, double value) {
    if (savingEnabled) PlayerPrefsHelper::SetDouble(key, value);
}

double SaveGameManager::GetDouble(const std::string& key, double defaultValue) {
    return PlayerPrefsHelper::GetDouble(key, defaultValue);
}

void SaveGameManager::SetLong(const std::string& key, int64_t value) {
    if (savingEnabled) PlayerPrefsHelper::SetLong(key, value);
}

int64_t SaveGameManager::GetLong(const std::string& key, int64_t defaultValue) {
    return PlayerPrefsHelper::GetLong(key, defaultValue);
}

void SaveGameManager::SetCollection(const std::string& key, const CollectionType& type, const std::any& value) {
    // The check comes before the encoding, so with saving disabled the collection is not even
    // serialised.
    if (savingEnabled) PlayerPrefsHelper::SetCollection(key, type, value);
}

std::any SaveGameManager::GetCollection(const std::string& key, const CollectionType& type, std::any defaultValue) {
    return PlayerPrefsHelper::GetCollection(key, type, std::move(defaultValue));
}

double SaveGameManager::GetFiniteDouble(const std::string& key, double defaultValue) {
    const double value = GetDouble(key, defaultValue);
    return std::isfinite(value) ? value : defaultValue;
}

VersionNumber SaveGameManager::GetVersionNumber(const std::string& key,
                                                const std::optional<VersionNumber>& defaultValue) {
    return VersionNumber::TryParse(GetString(key)).value_or(defaultValue.value_or(VersionNumber::Zero()));
}

void SaveGameManager::SetNone(const std::string& key) {
    // `DeleteKey` works even while saving is disabled, so the check has to be here. Without it,
    // setting a nullable value to none would still erase the saved one.
    if (savingEnabled) DeleteKey(key);
}

void SaveGameManager::SetNullableBoolean(const std::string& key, std::optional<bool> value) {
    // None is expressed by the absence of the key, which keeps it apart from false: false is
    // stored as 0 under an existing key.
    value ? SetBoolean(key, *value) : SetNone(key);
}

std::optional<bool> SaveGameManager::GetNullableBoolean(const std::string& key) {
    // `GetBoolean` alone could not tell an absent key from a stored false, as it gives false for
    // both.
    return HasKey(key) ? std::optional(GetBoolean(key)) : std::nullopt;
}

void SaveGameManager::SetNullableInt(const std::string& key, std::optional<int> value) {
    value ? SetInt(key, *value) : SetNone(key);
}

std::optional<int> SaveGameManager::GetNullableInt(const std::string& key) {
    return HasKey(key) ? std::optional(GetInt(key)) : std::nullopt;
}

void SaveGameManager::SetNullableFloat(const std::string& key, std::optional<float> value) {
    value ? SetFloat(key, *value) : SetNone(key);
}

std::optional<float> SaveGameManager::GetNullableFloat(const std::string& key) {
    return HasKey(key) ? std::optional(GetFloat(key)) : std::nullopt;
}

void SaveGameManager::SetNullableDouble(const std::string& key, std::optional<double> value) {
    value ? SetDouble(key, *value) : SetNone(key);
}

std::optional<double> SaveGameManager::GetNullableDouble(const std::string& key) {
    return HasKey(key) ? std::optional(GetDouble(key)) : std::nullopt;
}

void SaveGameManager::SetNullableLong(const std::string& key, std::optional<int64_t> value) {
    value ? SetLong(key, *value) : SetNone(key);
}

std::optional<int64_t> SaveGameManager::GetNullableLong(const std::string& key) {
    // Only an absent key gives none. A key whose text is not a valid number gives 0, the default
    // of `GetLong`.
    return HasKey(key) ? std::optional(GetLong(key)) : std::nullopt;
}

std::string SaveGameManager::GetOrSetString(const std::string& key, const std::string& value) {
    // The comma expression stores `value` and then yields it. With saving disabled nothing is
    // stored but `value` is still returned, so a later call with another value returns that other
    // one.
    return HasKey(key) ? GetString(key, value) : (SetString(key, value), value);
}

bool SaveGameManager::GetOrSetBoolen(const std::string& key, bool value) {
    return HasKey(key) ? GetBoolean(key, value) : (SetBoolean(key, value), value);
}

int SaveGameManager::GetOrSetInt(const std::string& key, int value) {
    return HasKey(key) ? GetInt(key, value) : (SetInt(key, value), value);
}

float SaveGameManager::GetOrSetFloat(const std::string& key, float value) {
    return HasKey(key) ? GetFloat(key, value) : (SetFloat(key, value), value);
}

double SaveGameManager::GetOrSetDouble(const std::string& key, double value) {
    return HasKey(key) ? GetDouble(key, value) : (SetDouble(key, value), value);
}

int64_t SaveGameManager::GetOrSetLong(const std::string& key, int64_t value) {
    // `value` is also the default for an existing key whose text cannot be parsed. In that case it
    // is returned but not written, and the unreadable text stays stored.
    return HasKey(key) ? GetLong(key, value) : (SetLong(key, value), value);
}

int SaveGameManager::GetIntLegacy(const std::string& key, const std::string& legacyKey, int defaultValue) {
    // Goes through the virtual `GetInt` and not the helper's function of the same name, which
    // would read the preferences store even for a subclass that keeps its values elsewhere. With 5
    // under the older key and nothing under `key`, the result is 5.
    return GetInt(key, GetInt(legacyKey, defaultValue));
}

std::string SaveGameManager::GetStringLegacy(const std::string& key, const std::string& legacyKey,
                                             const std::string& defaultValue) {
    return GetString(key, GetString(legacyKey, defaultValue));
}

}
