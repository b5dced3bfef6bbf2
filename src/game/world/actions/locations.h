#pragma once

#include "game/world/actions/action_data_graph.h"
#include "game/world/navigation/navigation_target.h"

namespace Game {

/// The first three belong to the activity: its start point, its own place and its mount point.
enum class Locations { Start, Activity, Mount, Custom };
DESCRIBE_ENUM(Locations, Start, Activity, Mount, Custom)

/// Empty for `Custom`.
Ref<Transform> PlaceOf(Locations location, const ActionContext& context);

/// Asks the character's exit, the building, the activity and the character, in that order, until one knows the name.
/// `onArrived` collects the callbacks of all who were asked. Throws `ArgumentError` when none knows it.
NavigationTarget FindCustomLocation(const std::string& name, const ActionContext& context,
                                    std::vector<Action<const ActionContext&>>& onArrived);

}
