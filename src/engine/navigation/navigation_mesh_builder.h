#pragma once

#include "engine/navigation/navigation_mesh.h"

namespace Engine {

/// Turns the geometry into polygons and makes them the one tile of `mesh`. A polygon's flags are the bit of its area.
void BuildNavigationMesh(const NavigationGeometry& geometry, dtNavMesh& mesh);

}
