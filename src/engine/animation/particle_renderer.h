#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace Engine {

class Sprite;

/// Shows the particles of the system on its object in the world, as squares that face the main camera.
class ParticleRenderer : public Renderer {
public:
    static void Describe(Reflect<ParticleRenderer>& type);

    const DrawList* ListToDraw() override;

private:
    /// Without one the squares are plain.
    Shared<Sprite> sprite;

    DrawList list;
    int64_t listedFrame = -1;
};

}
