#pragma once

#include <optional>
#include <vector>

#include "base/handles.h"
#include "base/vector.h"

namespace Engine {

using namespace Base;

class NavigationSurface;
class Scene;

/// The walkable surfaces of the loaded scenes. Bit n of an area mask admits area n; plain floor is area 0.
class Navigation : public Tracked {
public:
    static constexpr int allAreas = -1;

    struct Place {
        Ref<NavigationSurface> surface;
        Vector3 position;
    };

    /// The nearest walkable point within that distance.
    static std::optional<Vector3> NearestPoint(Vector3 point, float maximumDistance, int areaMask = allAreas);
    static std::optional<Place> NearestPlace(Vector3 point, float maximumDistance, int areaMask = allAreas);

    Navigation();

private:
    friend class NavigationSurface;

    void BuildSurfaces(Scene& scene);

    std::vector<Ref<NavigationSurface>> surfaces;
};

}
