/*
 * Encodes booleans, doubles, 64-bit integers and collections as integers or text for the
 * preferences store, and decodes them again. A boolean becomes an integer; the other kinds become
 * text. No state is kept here: the store is looked up again for each access.
 */
#include "framework/foundation/saving/player_prefs_helper.h"

#include "base/number_format.h"
#include "base/parse.h"
#include "platform/preferences.h"

namespace Zelvoran::Helper {
namespace {

Platform::Preferences& Store() { return Engine::Service<Platform::Preferences>(); }

}

void PlayerPrefsHelper::SetBoolean(const std::string& key, bool value) { Store().Set(key, value ? 1 : 0); }

bool PlayerPrefsHelper::GetBoolean(const std::string& key, bool defaultValue) {
    // The key is tested first so that a stored false, kept as 0, is not taken for an absent one. A
    // stored 2 would read as true.
    return Store().HasKey(key) ? Store().GetInt(key) != 0 : defaultValue;
}

void PlayerPrefsHelper::SetDouble(const std::string& key, double value) {
    // The stored form keeps the sign of zero, which the general number format drops.
    SetText(key, value == 0 && std::signbit(value) ? "-0" : FormatNumber(value, "G17"));
}

double PlayerPrefsHelper::GetDouble(const std::string& key, double defaultValue) {
    // The default goes in as text, so with an absent key it is parsed just like a stored value.
    const auto value = TryParseDouble(Store().GetString(key, FormatNumber(defaultValue, "G17")), NumberStyle::Lenient);
    if (!value) return defaultValue;
    return std::isfinite(*value) ? *value : 0;
}

// Text holds the full 64-bit range; 5000000000 would not fit a 32-bit integer.
void PlayerPrefsHelper::SetLong(const std::string& key, int64_t value) { SetText(key, std::to_string(value)); }

int64_t PlayerPrefsHelper::GetLong(const std::string& key, int64_t defaultValue) {
    return TryParseLong(GetText(key)).value_or(defaultValue);
}

void PlayerPrefsHelper::SetCollection(const std::string& key, const CollectionType& type, const std::any& value) {
    SetText(key, type.serialise(value));
}

std::any PlayerPrefsHelper::GetCollection(const std::string& key, const CollectionType& type, std::any defaultValue) {
    // An absent key returns the caller's default without decoding anything.
    return Store().HasKey(key) ? type.deserialise(GetText(key)) : defaultValue;
}

int PlayerPrefsHelper::GetIntLegacy(const std::string& key, const std::string& legacyKey, int defaultValue) {
    // The older key is read first and its result serves as the default, so a value under `key`
    // wins.
    return Store().GetInt(key, Store().GetInt(legacyKey, defaultValue));
}

std::string PlayerPrefsHelper::GetStringLegacy(const std::string& key, const std::string& legacyKey,
                                               const std::string& defaultValue) {
    return Store().GetString(key, Store().GetString(legacyKey, defaultValue));
}

void PlayerPrefsHelper::SetText(const std::string& key, std::string text) { Store().Set(key, std::move(text)); }

std::string PlayerPrefsHelper::GetText(const std::string& key) { return Store().GetString(key); }

}
