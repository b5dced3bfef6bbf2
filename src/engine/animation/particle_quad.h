/*
 * Turns one particle into four textured, tinted corners in the same space as its position. The
 * caller chooses the plane, so the result can face any way.
 */
#pragma once

#include <array>

#include "engine/animation/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace Engine {

/// The corners of a particle in the plane of `right` and `up`, clockwise from the bottom left.
inline std::array<DrawVertex, 4> QuadOf(const Particle& particle, const Shared<Sprite>& sprite, Colour tint,
                                        Vector3 right, Vector3 up) {
    // Half the size goes into both, so `across` and `along` each reach from the centre to the
    // middle of an edge. At size 2 and angle 0 the corners lie 1 away along each axis.
    const float cosine = std::cos(particle.angle * degreesToRadians) * particle.size / 2;
    const float sine = std::sin(particle.angle * degreesToRadians) * particle.size / 2;
    const Vector3 across = right * cosine + up * sine;
    const Vector3 along = up * cosine - right * sine;
    const Vector4 uv = sprite ? sprite->OuterUv() : Vector4(0, 0, 1, 1);
    const Colour32 colour = particle.colour * tint;
    return {{{particle.position - across - along, colour, {uv.x, uv.y}},
             {particle.position - across + along, colour, {uv.x, uv.w}},
             {particle.position + across + along, colour, {uv.z, uv.w}},
             {particle.position + across - along, colour, {uv.z, uv.y}}}};
}

}
