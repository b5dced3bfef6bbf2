/*
 * Builds one quad for each particle of the system on its object, at most once per frame, and
 * answers later calls in that frame with the same list.
 */
#include "engine/animation/particle_renderer.h"

#include "base/reflection.h"
#include "engine/animation/particle_quad.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

REGISTER_TYPE(Engine::ParticleRenderer);

namespace Engine {

void ParticleRenderer::Describe(Reflect<ParticleRenderer>& type) { type.Field("sprite", &ParticleRenderer::sprite); }

const DrawList* ParticleRenderer::ListToDraw() {
    // The frame is marked before any work, so an early return below leaves an empty list that
    // stands until the next frame.
    if (std::exchange(listedFrame, Time::FrameCount()) == Time::FrameCount()) return &list;
    if (!list.Vertices().empty()) list.Clear();
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty()) return &list;

    const Ref<Camera> camera = Camera::Main();
    // Particles are in local space, so the object's own rotation is taken out before the camera's
    // is used.
    const Quaternion facing =
        camera ? glm::inverse(GetTransform().Rotation()) * camera->GetTransform().Rotation() : Quaternion();
    const DrawState state{sprite ? sprite->GetTexture() : nullptr, SharedMaterial()};
    for (const Particle& particle : system->Particles()) {
        list.AddQuad(state,
                     QuadOf(particle, sprite, Colour::White(), facing * Direction::right, facing * Direction::up));
    }
    return &list;
}

}
