#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

class ParticleSystem;
class Sprite;

/// Shows the particles of the system on its object as part of a canvas. It never takes a pointer's hit.
class UiParticles : public Graphic {
public:
    static void Describe(Reflect<UiParticles>& type);
    UiParticles() { SetRaycastTarget(false); }

    void OnWake() override;
    Shared<Texture> MainTexture() override;

protected:
    void FillMesh(MeshBuilder& mesh) override;

private:
    /// Without one the particles are plain squares.
    Shared<Sprite> sprite;

    Ref<ParticleSystem> system;
};

}
