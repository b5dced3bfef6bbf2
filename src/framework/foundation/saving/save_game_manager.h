#pragma once

#include "framework/core/manager.h"
#include "framework/foundation/saving/collection_type.h"
#include "framework/foundation/version_number.h"

namespace Zelvoran {

/// The typed key-value API of all saved state. This class keeps the values in the preferences store; a subclass keeps
/// them elsewhere by overriding every virtual operation, through which all the others go.
class SaveGameManager : public Manager {
public:
    Event<> SaveGameWillBeReplaced;
    Event<> SaveGameHasBeenReplaced;

    /// From now on every `Set...` does nothing. Deleting and `Save` still work.
    void DisableSaving() { savingEnabled = false; }

    virtual bool HasKey(const std::string& key);
    /// Here it also takes the device's settings, which share the store.
    virtual void DeleteAll();
    virtual void DeleteKey(const std::string& key);
    /// A failure is reported, not thrown; the values wait for the next attempt.
    virtual void Save();

    virtual void SetString(const std::string& key, const std::string& value);
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "");
    virtual void SetBoolean(const std::string& key, bool value);
    virtual bool GetBoolean(const std::string& key, bool defaultValue = false);
    virtual void SetInt(const std::string& key, int value);
    virtual int GetInt(const std::string& key, int defaultValue = 0);
    virtual void SetFloat(const std::string& key, float value);
    virtual float GetFloat(const std::string& key, float defaultValue = 0);
    virtual void SetDouble(const std::string& key, double value);
    virtual double GetDouble(const std::string& key, double defaultValue = 0);
    virtual void SetLong(const std::string& key, int64_t value);
    virtual int64_t GetLong(const std::string& key, int64_t defaultValue = 0);

    /// An absent key gives the default itself or else a new collection; an unreadable one gives none.
    template <class TKey, class TValue>
    Shared<OrderedMap<TKey, TValue>> GetDictionary(const std::string& key,
                                                   Shared<OrderedMap<TKey, TValue>> defaultValue = {}) {
        return Get(key, std::move(defaultValue));
    }
    /// A set of values of any kind is a set of `Json`.
    template <class T = std::string>
    Shared<OrderedSet<T>> GetHashSet(const std::string& key, Shared<OrderedSet<T>> defaultValue = {}) {
        return Get(key, std::move(defaultValue));
    }
    template <class T>
    Shared<std::vector<T>> GetList(const std::string& key, Shared<std::vector<T>> defaultValue = {}) {
        return Get(key, std::move(defaultValue));
    }
    template <class TKey, class TValue>
    void SetDictionary(const std::string& key, const Shared<OrderedMap<TKey, TValue>>& dictionary) {
        Set(key, dictionary);
    }
    template <class T>
    void SetHashSet(const std::string& key, const Shared<OrderedSet<T>>& set) {
        Set(key, set);
    }
    template <class T>
    void SetList(const std::string& key, const Shared<std::vector<T>>& list) {
        Set(key, list);
    }

    template <DescribedEnum TEnum>
    void SetEnumeration(const std::string& key, TEnum value) {
        SetString(key, EnumName(value));
    }
    template <DescribedEnum TEnum>
    TEnum GetEnumeration(const std::string& key, TEnum defaultValue = {}) {
        return TryParseEnum<TEnum>(GetString(key)).value_or(defaultValue);
    }
    void SetVersionNumber(const std::string& key, const VersionNumber& value) { SetString(key, value.ToString()); }
    /// A stored text that is no version gives the default, or without one version 0.
    VersionNumber GetVersionNumber(const std::string& key, const std::optional<VersionNumber>& defaultValue = {});
    /// `GetDouble`, but the default for a stored value that is not finite: no balance, amount or time can be one, so a
    /// saved game that holds one is damaged there.
    double GetFiniteDouble(const std::string& key, double defaultValue = 0);

    /// Setting none deletes the key, and an absent key reads as none.
    void SetNullableBoolean(const std::string& key, std::optional<bool> value);
    std::optional<bool> GetNullableBoolean(const std::string& key);
    void SetNullableInt(const std::string& key, std::optional<int> value);
    std::optional<int> GetNullableInt(const std::string& key);
    void SetNullableFloat(const std::string& key, std::optional<float> value);
    std::optional<float> GetNullableFloat(const std::string& key);
    void SetNullableDouble(const std::string& key, std::optional<double> value);
    std::optional<double> GetNullableDouble(const std::string& key);
    void SetNullableLong(const std::string& key, std::optional<int64_t> value);
    std::optional<int64_t> GetNullableLong(const std::string& key);
    template <DescribedEnum TEnum>
    void SetNullableEnumeration(const std::string& key, std::optional<TEnum> value) {
        value ? SetEnumeration(key, *value) : SetNone(key);
    }
    template <DescribedEnum TEnum>
    std::optional<TEnum> GetNullableEnumeration(const std::string& key) {
        return HasKey(key) ? std::optional(GetEnumeration<TEnum>(key)) : std::nullopt;
    }

    /// These give the stored value; without one they store `value` and give that.
    std::string GetOrSetString(const std::string& key, const std::string& value);
    bool GetOrSetBoolen(const std::string& key, bool value);
    int GetOrSetInt(const std::string& key, int value);
    float GetOrSetFloat(const std::string& key, float value);
    double GetOrSetDouble(const std::string& key, double value);
    int64_t GetOrSetLong(const std::string& key, int64_t value);
    template <class TKey, class TValue>
    Shared<OrderedMap<TKey, TValue>> GetOrSetDictionary(const std::string& key,
                                                        const Shared<OrderedMap<TKey, TValue>>& value) {
        return HasKey(key) ? Get(key, value) : (Set(key, value), value);
    }
    template <class T>
    Shared<OrderedSet<T>> GetOrSetHashSet(const std::string& key, const Shared<OrderedSet<T>>& value) {
        return HasKey(key) ? Get(key, value) : (Set(key, value), value);
    }
    template <class T>
    Shared<const std::vector<T>> GetOrSetList(const std::string& key, const Shared<std::vector<T>>& value) {
        return HasKey(key) ? Get(key, value) : (Set(key, value), value);
    }
    template <DescribedEnum TEnum>
    TEnum GetOrSetEnumeration(const std::string& key, TEnum value) {
        return HasKey(key) ? GetEnumeration(key, value) : (SetEnumeration(key, value), value);
    }

    /// The value under the older key is only read, never moved.
    int GetIntLegacy(const std::string& key, const std::string& legacyKey, int defaultValue = 0);
    std::string GetStringLegacy(const std::string& key, const std::string& legacyKey,
                                const std::string& defaultValue = "");

protected:
    SaveGameManager() = default;

    /// Every kind of collection passes through these two. The default is never none.
    virtual void SetCollection(const std::string& key, const CollectionType& type, const std::any& value);
    virtual std::any GetCollection(const std::string& key, const CollectionType& type, std::any defaultValue);

    /// Every override of a `Set...` must do nothing while this is false.
    bool SavingEnabled() const { return savingEnabled; }
    void WillReplaceSaveGame() const { SaveGameWillBeReplaced(); }
    void HasReplacedSaveGame() const { SaveGameHasBeenReplaced(); }

private:
    template <class Collection>
    void Set(const std::string& key, const Shared<Collection>& value) {
        SetCollection(key, CollectionType::Of<Collection>(), value);
    }
    template <class Collection>
    Shared<Collection> Get(const std::string& key, Shared<Collection> defaultValue) {
        if (!defaultValue) defaultValue = MakeShared<Collection>();
        return std::any_cast<Shared<Collection>>(GetCollection(key, CollectionType::Of<Collection>(), defaultValue));
    }
    void SetNone(const std::string& key);

    bool savingEnabled = true;
};

}
