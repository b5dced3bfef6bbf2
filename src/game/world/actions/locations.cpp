/*
 * Turns the location an action names into somewhere to go. Three choices come straight from the
 * activity in the context, while a custom name is put to several parties through one shared lambda
 * that stops at the first target.
 */
#include "game/world/actions/locations.h"

#include "game/world/buildings/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/characters/character.h"
#include "game/world/navigation/world_exit_controller.h"

namespace Game {

Ref<Transform> PlaceOf(Locations location, const ActionContext& context) {
    switch (location) {
        case Locations::Start: return *context.activity->StartPoint();
        case Locations::Activity: return context.activity->GetTransform();
        case Locations::Mount: return *context.activity->MountPoint();
        case Locations::Custom: break;
    }
    return nullptr;
}

NavigationTarget FindCustomLocation(const std::string& name, const ActionContext& context,
                                    std::vector<Action<const ActionContext&>>& onArrived) {
    std::optional<NavigationTarget> target;
    const auto ask = [&](const auto& party) {
        // Once a target is set the later parties are skipped, so their callbacks are not
        // collected. A party that returns a callback but no target still has its callback kept,
        // and the search goes on.
        if (target || !party) return;
        const CustomTarget answer = party->GetCustomNavigationTarget(name, context);
        target = answer.target;
        if (answer.onArrived) onArrived.push_back(answer.onArrived);
    };
    ask(context.character->CurrentExitController());
    ask(context.building);
    ask(context.activity);
    ask(context.character);
    if (!target) throw ArgumentError("Nothing is handling custo location '" + name + "'");
    return *target;
}

}
