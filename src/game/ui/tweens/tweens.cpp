/*
 * Applies the tweener's factor to colours, positions, angles and sizes. The base class calls
 * `UpdateTween` once a frame and on a rewind, and each override blends its start and end by
 * `Factor()` and writes the result to its own object. The blended value is not stored here, so a
 * changed start or end takes effect at the next call. The blend is unclamped, so a curve that
 * leaves 0 to 1 carries the value past its ends.
 */
#include "game/ui/tweens/tweens.h"

#include "base/reflection.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_label.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(Game::TweenColor);
REGISTER_TYPE(Game::TweenPosition);
REGISTER_TYPE(Game::TweenRotate);
REGISTER_TYPE(Game::TweenSizeDelta);

namespace Game {

void TweenColor::Describe(Reflect<TweenColor>& type) {
    type.Field("startColor", &TweenColor::m_StartColor);
    type.Field("endColor", &TweenColor::m_EndColor);
}

void TweenColor::UpdateTween() {
    const Colour colour = LerpUnclamped(m_StartColor, m_EndColor, Factor());
    // The kinds of component are looked up independently: absent ones are skipped, and an object
    // with several gets the colour on each.
    if (const auto graphic = GetComponent<Engine::Graphic>()) graphic->SetColour(colour);
    if (const auto label = GetComponent<Engine::WorldLabel>()) label->SetColour(colour);
    if (const auto sprite = GetComponent<Engine::SpriteRenderer>()) sprite->SetColour(colour);
    if (const auto light = GetComponent<Engine::Light>()) light->colour = colour;
    if (const auto mesh = GetComponent<Engine::MeshRenderer>()) mesh->GetMaterial()->SetMainColour(colour);
}

void TweenPosition::Describe(Reflect<TweenPosition>& type) {
    type.Field("startPosition", &TweenPosition::m_StartPosition);
    type.Field("endPosition", &TweenPosition::m_EndPosition);
    type.Field("localSpace", &TweenPosition::m_LocalSpace);
    type.Field("anchored", &TweenPosition::m_Anchored);
}

void TweenPosition::UpdateTween() {
    const Vector3 position = LerpUnclamped(m_StartPosition, m_EndPosition, Factor());
    // Anchored wins over `m_LocalSpace`, but an object without a rectangle falls through to the
    // branches below. Here z is dropped.
    if (const auto rect = m_Anchored ? GetComponent<Engine::RectTransform>() : nullptr) {
        rect->SetAnchoredPosition(Vector2(position));
    } else if (m_LocalSpace) {
        GetTransform().SetLocalPosition(position);
    } else {
        GetTransform().SetPosition(position);
    }
}

Vector3 TweenPosition::CurrentPosition() const {
    return m_LocalSpace ? GetTransform().LocalPosition() : GetTransform().Position();
}

void TweenRotate::Describe(Reflect<TweenRotate>& type) {
    type.Field("startEulers", &TweenRotate::m_StartEulers);
    type.Field("endEulers", &TweenRotate::m_EndEulers);
}

void TweenRotate::UpdateTween() {
    // The angles are blended as plain numbers: from 0 to 720, a factor of 0.75 gives 540, one and
    // a half turns.
    GetTransform().SetLocalEulerAngles(LerpUnclamped(m_StartEulers, m_EndEulers, Factor()));
}

void TweenSizeDelta::Describe(Reflect<TweenSizeDelta>& type) {
    type.Field("startSize", &TweenSizeDelta::m_StartSize);
    type.Field("endSize", &TweenSizeDelta::m_EndSize);
}

void TweenSizeDelta::UpdateTween() {
    if (const auto rect = GetComponent<Engine::RectTransform>()) {
        rect->SetSizeDelta(LerpUnclamped(m_StartSize, m_EndSize, Factor()));
    }
}

}
