#pragma once

#include <map>

#include "platform/clock.h"
#include "platform/preferences.h"

namespace Testing {

/// Preferences in memory that know what a crash would lose.
class FakePreferences : public Platform::Preferences {
public:
    const Value* Find(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }
    void Set(const std::string& key, Value value) override { values[key] = std::move(value); }
    void DeleteKey(const std::string& key) override { values.erase(key); }
    void DeleteAll() override { values.clear(); }
    void Commit() override { committed = values; }

    std::map<std::string, Value> values;
    std::map<std::string, Value> committed;
};

/// A whole fake machine. It outlives a runtime, so a test can launch on it again.
class FakePlatform {
public:
    /// Forgets what a process takes with it when it ends.
    void EndProcess() { preferences.values = preferences.committed; }

    Platform::Services services;
    Platform::SimulatedClock& clock = services.Provide<Platform::Clock>(std::make_shared<Platform::SimulatedClock>());
    FakePreferences& preferences = services.Provide<Platform::Preferences>(std::make_shared<FakePreferences>());
};

}
