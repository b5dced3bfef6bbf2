#pragma once

#include <string>
#include <vector>

#include "game/world/forward.h"

namespace Game {

/// What one visual level of an upgrade shows and hides. Content may write just the object that it shows.
struct BuildingLevel {
    static void Describe(Reflect<BuildingLevel>& type);

    /// Both stop, and answer false, at an object that is missing.
    bool Activate(bool playParticles) const;
    bool Deactivate() const;

    std::vector<Ref<GameObject>> enableList;
    std::vector<Ref<GameObject>> disableList;
};

/// The visual levels of one upgrade; the first entry is level 1.
class UpgradeLevel {
public:
    static void Describe(Reflect<UpgradeLevel>& type);

    /// Compared ignoring case.
    const std::string& UpgradeId() const { return objectId; }
    const std::vector<BuildingLevel>& Levels() const { return levels; }

private:
    std::string objectId;
    std::vector<BuildingLevel> levels;
};

}
