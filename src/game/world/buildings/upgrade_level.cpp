/*
 * Switches the objects of an upgrade's visual level on and off, firing animator triggers on those
 * that newly appear.
 */
#include "game/world/buildings/upgrade_level.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"

namespace Game {
namespace {

// Nothing is rolled back: if the third object is missing, the first two have already changed.
bool SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects) {
        if (!object) return false;
        object->SetActive(active);
    }
    return true;
}

}

void BuildingLevel::Describe(Reflect<BuildingLevel>& type) {
    type.Field("enableList", &BuildingLevel::enableList);
    type.Field("disableList", &BuildingLevel::disableList);
    type.Shorthand([](const Json& json) {
        // A bare text "x" is read as an enableList holding just "x".
        return json.IsText() ? Json::Object({{"enableList", Json::List({json})}}) : json;
    });
}

bool BuildingLevel::Activate(bool playParticles) const {
    for (const Ref<GameObject>& object : enableList) {
        if (!object) return false;
        // Objects already showing don't play their animation again.
        if (object->ActiveSelf()) continue;
        object->SetActive(true);
        for (const auto& animator : object->GetComponentsInChildren<Engine::Animator>()) {
            animator->SetTrigger(playParticles ? "upgrade" : "visible");
        }
    }
    return SetAllActive(disableList, false);
}

// If enableList has a gap, disableList is left untouched.
bool BuildingLevel::Deactivate() const { return SetAllActive(enableList, false) && SetAllActive(disableList, true); }

void UpgradeLevel::Describe(Reflect<UpgradeLevel>& type) {
    type.Field("objectId", &UpgradeLevel::objectId);
    type.Field("levels", &UpgradeLevel::levels);
}

}
