#pragma once

#include <string_view>

#include "base/enumeration.h"
#include "engine/ui/mesh_builder.h"

namespace Engine {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
DESCRIBE_ENUM(ImageType, Simple, Sliced, Tiled, Filled)

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

/// Everything but the sprite that decides an image's mesh.
struct ImageShape {
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Colour32 colour = Colour::White();
    /// The simple quad's texture rectangle: u and v of the lower left, then of the upper right.
    Vector4 uv{0, 0, 1, 1};
    /// Sprite pixels to a unit for borders and tiles, with the multiplier.
    float pixelsPerUnit = 1;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool useSpriteMesh = false;
    bool fillCentre = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Horizontal: left, right. Vertical: bottom, top. Radial90: the corners, clockwise from the bottom left.
    /// Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
    int fillOrigin = 0;
    /// For the error about too many tiles.
    std::string_view objectName;
};

/// Clears the mesh and builds the sprite into it.
void BuildImageMesh(MeshBuilder& mesh, const Sprite& sprite, const ImageShape& shape);

/// Left, bottom, right and top borders, shrunk on each axis where they would overlap in a rectangle of that size.
Vector4 AdjustedBorders(Vector4 border, Vector2 size);

}
