/*
 * Describes a light's fields and keeps the render world's `lights` in step with the enabled ones,
 * in the order in which they were enabled.
 */
#include "engine/render/light.h"

#include "base/reflection.h"
#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"

REGISTER_TYPE(Engine::Light);

namespace Engine {

void Light::Describe(Reflect<Light>& type) {
    type.Field("colour", &Light::colour);
    type.Field("intensity", &Light::intensity);
    type.Field("skyColour", &Light::skyColour);
    type.Field("groundColour", &Light::groundColour);
    type.Field("shadowStrength", &Light::shadowStrength);
    type.Field("shadowDistance", &Light::shadowDistance);
}

void Light::OnEnable() { Slot<RenderWorld>().lights.emplace_back(this); }

// Must undo `OnEnable`, as the list would otherwise keep naming a disabled light.
void Light::OnDisable() { std::erase(Slot<RenderWorld>().lights, Ref(this)); }

}
