#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/services.h"

namespace Platform {

/// The key-value store. Each key holds one kind of value; reading it as another kind gives the fallback.
class Preferences : public Service {
public:
    using Value = std::variant<int32_t, float, std::string>;

    /// Null when the key is absent. Valid until the next change.
    virtual const Value* Find(const std::string& key) const = 0;
    virtual void Set(const std::string& key, Value value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    /// Makes every change so far durable, all or none. Throws `IoError`, and keeps the changes for the next attempt.
    /// While the store is held it does nothing, and the changes wait.
    void Commit() {
        if (!held) CommitChanges();
    }
    /// A launch that has stopped at start-up holds the store, so that it leaves the saved game as it found it.
    void SetHeld(bool value) { held = value; }
    bool IsHeld() const { return held; }

    bool HasKey(const std::string& key) const { return Find(key); }
    int32_t GetInt(const std::string& key, int32_t fallback = 0) const { return GetOr(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const { return GetOr(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const {
        return GetOr(key, fallback);
    }

protected:
    virtual void CommitChanges() = 0;

private:
    template <class Kind>
    Kind GetOr(const std::string& key, const Kind& fallback) const {
        const Kind* value = std::get_if<Kind>(Find(key));
        return value ? *value : fallback;
    }

    bool held = false;
};

}
