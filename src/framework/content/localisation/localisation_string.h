#pragma once

#include <optional>
#include <string>

#include "base/handles.h"
#include "base/json.h"

namespace Zelvoran {

/// Whatever can turn a key into the player's language.
class ILocalisationConverter {
public:
    virtual ~ILocalisationConverter() = default;

    virtual std::string Language() const = 0;
    virtual std::string LanguageCode() const = 0;
    /// Takes a full key, and gives an unknown one back unchanged.
    virtual std::string ConvertLocalisationText(const std::string& key) const = 0;
};

/// A key that is translated when first read. Hold it by `Shared` where identity matters; content writes just the key.
class LocalisationString {
public:
    LocalisationString(std::string initialKey = "") : localisationKey(std::move(initialKey)) {}
    LocalisationString(Base::Ref<ILocalisationConverter> localisationConverter, std::string initialKey)
        : localisationKey(std::move(initialKey)), converter(std::move(localisationConverter)) {}

    static LocalisationString FromJson(const Base::Json& json) { return json.AsText(); }
    Base::Json ToJson() const { return localisationKey; }

    const std::string& Key() const { return localisationKey; }
    void SetKey(std::string key) {
        localisationKey = std::move(key);
        Refresh();
    }

    /// Without a converter, "*" and the key.
    std::string Value() const {
        if (!localisationValue && converter) localisationValue = converter->ConvertLocalisationText(localisationKey);
        return localisationValue ? *localisationValue : "*" + localisationKey;
    }
    operator std::string() const { return Value(); }

    void Initialise(Base::Ref<ILocalisationConverter> localisationConverter) { converter = localisationConverter; }
    /// Takes the other's converter.
    void Initialise(const LocalisationString& other) { converter = other.converter; }
    /// Takes the other's key, and keeps its own converter.
    void Copy(const LocalisationString& other) { SetKey(other.localisationKey); }
    /// Makes the next read translate again, as after a change of language.
    void Refresh() { localisationValue.reset(); }

private:
    std::string localisationKey;
    mutable std::optional<std::string> localisationValue;
    Base::Ref<ILocalisationConverter> converter;
};

}
