/*
 * Offers each solid in two forms, one that fills a mesh the caller has and one that returns a new
 * mesh, with matching defaults for origin, axis and name. The returning forms run the filling
 * ones, so shape, errors and defaults should be kept alike in both. Sizes and heights are measured
 * before the turn, along the build axis and across it.
 */
#pragma once

#include <string>

#include "base/handles.h"
#include "base/vector.h"
#include "framework/foundation/maths/angle.h"
#include "framework/foundation/maths/normal.h"

namespace Engine {
// Declared here without its definition, which is enough for the references and handles below.
class Mesh;
}

/// Simple solids built in code. Each is built round the up axis, then turned so that axis points along
/// `generationAxis`, and moved to `origin`. The forms without a mesh make a new one.
namespace Zelvoran::Helper::MeshHelper {

using Maths::Angle;
using Maths::Normal;

// The turn is measured from this axis, while the generators write their heights into y, so it has
// to stay the y axis for the two to agree.
inline const Normal defaultGenerationAxis = Normal::up;

// Centred on `origin`: a size of (2, 4, 6) reaches 2 to either side of it along the generation
// axis.
void GenerateCuboid(Engine::Mesh& mesh, Base::Vector3 size, Base::Vector3 origin = {},
                    Normal generationAxis = defaultGenerationAxis, const std::string& name = "Cuboid");
Base::Shared<Engine::Mesh> GenerateCuboid(Base::Vector3 size, Base::Vector3 origin = {},
                                          Normal generationAxis = defaultGenerationAxis,
                                          const std::string& name = "Cuboid");

/// Two capped rings at heights `near` and `far`. Throws `ArgumentOutOfRangeError` below one side.
void GenerateCone(Engine::Mesh& mesh, float near, float nearRadius, float far, float farRadius, int numSides,
                  Base::Vector3 origin = {}, Normal generationAxis = defaultGenerationAxis,
                  const std::string& name = "Cone");
// Throws in the same way below one side, as it runs the form above.
Base::Shared<Engine::Mesh> GenerateCone(float near, float nearRadius, float far, float farRadius, int numSides,
                                        Base::Vector3 origin = {}, Normal generationAxis = defaultGenerationAxis,
                                        const std::string& name = "Cone");
/// The radii are the sine of `fov` times each height.
void GenerateCone(Engine::Mesh& mesh, float near, float far, Angle fov, int numSides, Base::Vector3 origin = {},
                  Normal generationAxis = defaultGenerationAxis, const std::string& name = "Cone");
// Ends in the form with two radii, so it too throws below one side.
Base::Shared<Engine::Mesh> GenerateCone(float near, float far, Angle fov, int numSides, Base::Vector3 origin = {},
                                        Normal generationAxis = defaultGenerationAxis,
                                        const std::string& name = "Cone");

// Runs from `origin` to `height` along the axis, capped at both ends, and throws like the cone
// below one side.
void GenerateCylinder(Engine::Mesh& mesh, float height, float radius, int nbSides, Base::Vector3 origin = {},
                      Normal generationAxis = defaultGenerationAxis, const std::string& name = "Cylinder");
Base::Shared<Engine::Mesh> GenerateCylinder(float height, float radius, int nbSides, Base::Vector3 origin = {},
                                            Normal generationAxis = defaultGenerationAxis,
                                            const std::string& name = "Cylinder");

/// A cone of four sides.
void GenerateFrustum(Engine::Mesh& mesh, float near, float far, Angle fov, Base::Vector3 origin = {},
                     Normal generationAxis = defaultGenerationAxis, const std::string& name = "Frustum");
// `near` and `far` are heights along the generation axis, counted from `origin`.
Base::Shared<Engine::Mesh> GenerateFrustum(float near, float far, Angle fov, Base::Vector3 origin = {},
                                           Normal generationAxis = defaultGenerationAxis,
                                           const std::string& name = "Frustum");

/// Of radius 1 and tube radius 0.3.
void GenerateTorus(Engine::Mesh& mesh, Base::Vector3 origin = {}, Normal generationAxis = defaultGenerationAxis,
                   const std::string& name = "Torus");
Base::Shared<Engine::Mesh> GenerateTorus(Base::Vector3 origin = {}, Normal generationAxis = defaultGenerationAxis,
                                         const std::string& name = "Torus");

// Takes no axis: the poles and the texture seam keep to the up axis, and the shape is centred on
// `origin`.
void GenerateSphere(Engine::Mesh& mesh, float radius, Base::Vector3 origin = {}, const std::string& name = "Sphere");
Base::Shared<Engine::Mesh> GenerateSphere(float radius, Base::Vector3 origin = {}, const std::string& name = "Sphere");

}
