/*
 * Draws the particles of a `ParticleSystem` as canvas geometry. `OnWake` finds the system and has
 * each of its changes mark the vertices dirty, and `FillMesh` adds one quad per particle, with the
 * colour of this graphic passed along.
 */
#include "engine/animation/ui_particles.h"

#include "base/reflection.h"
#include "engine/animation/particle_quad.h"

REGISTER_TYPE(Engine::UiParticles);

namespace Engine {

void UiParticles::Describe(Reflect<UiParticles>& type) { type.Field("sprite", &UiParticles::sprite); }

void UiParticles::OnWake() {
    Graphic::OnWake();
    system = GetComponent<ParticleSystem>();
    if (system) system->HasChanged.Add(this, &UiParticles::SetVerticesDirty);
}

Shared<Texture> UiParticles::MainTexture() { return sprite ? sprite->GetTexture() : Graphic::MainTexture(); }

void UiParticles::FillMesh(MeshBuilder& mesh) {
    // Without a system nothing is added to the mesh.
    if (!system) return;
    for (const Particle& particle : system->Particles()) {
        for (const DrawVertex& corner : QuadOf(particle, sprite, GetColour(), Direction::right, Direction::up)) {
            mesh.AddVertex(corner.position, corner.colour, corner.uv);
        }
        mesh.CloseQuad();
    }
}

}
