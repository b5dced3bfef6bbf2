#pragma once

#include <map>

#include "engine/render/gl_objects.h"

namespace Engine::Gl {

/// The shaders, each compiled when first used. A feature that is off costs a software rasteriser nothing.
/// All of them write colours multiplied by alpha.
class Programs {
public:
    enum Feature {
        Textured = 1,
        Shadowed = 2,
        DepthOnly = 4,
        Glyphs = 8,
        Greyscale = 16,
        Gradient = 32,
        Additive = 64
    };

    const Program& UseForMeshes(int features);
    const Program& UseForLists(int features);

private:
    std::map<int, Program> forMeshes;
    std::map<int, Program> forLists;
};

}
