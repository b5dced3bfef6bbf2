/*
 * Builds the surfaces under a scene's roots when `WillWake` announces the scene, and answers
 * nearest-point queries by asking the mesh of each listed surface in turn.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_surface.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace Engine {

Navigation::Navigation() { Scene::WillWake().Add(this, &Navigation::BuildSurfaces); }

void Navigation::BuildSurfaces(Scene& scene) {
    for (const Shared<GameObject>& root : scene.Roots()) {
        for (const auto& surface : root->GetComponentsInChildren<NavigationSurface>(true)) surface->Build();
    }
}

std::optional<Vector3> Navigation::NearestPoint(Vector3 point, float maximumDistance, int areaMask) {
    const std::optional<Place> place = NearestPlace(point, maximumDistance, areaMask);
    return place ? std::optional(place->position) : std::nullopt;
}

std::optional<Navigation::Place> Navigation::NearestPlace(Vector3 point, float maximumDistance, int areaMask) {
    std::optional<Place> nearest;
    for (const Ref<NavigationSurface>& surface : Slot<Navigation>().surfaces) {
        // A handle in the list may be empty.
        if (!surface) continue;
        if (const std::optional<Vector3> found = surface->GetMesh().NearestPoint(point, maximumDistance, areaMask)) {
            nearest = Place{surface, *found};
            // The limit shrinks to the best distance so far, so a later surface must be at least
            // as near to win: after a find 4 away, one 6 away is out of reach.
            maximumDistance = glm::distance(point, *found);
        }
    }
    return nearest;
}

}
