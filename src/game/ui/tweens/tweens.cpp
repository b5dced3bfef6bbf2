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
    type.Field("startColor", &TweenColor::startColor);
    type.Field("endColor", &TweenColor::endColor);
}

void TweenColor::UpdateTween() {
    const Colour colour = LerpUnclamped(startColor, endColor, Factor());
    if (const auto graphic = GetComponent<Engine::Graphic>()) graphic->SetColour(colour);
    if (const auto label = GetComponent<Engine::WorldLabel>()) label->SetColour(colour);
    if (const auto sprite = GetComponent<Engine::SpriteRenderer>()) sprite->SetColour(colour);
    if (const auto light = GetComponent<Engine::Light>()) light->colour = colour;
    if (const auto mesh = GetComponent<Engine::MeshRenderer>()) mesh->GetMaterial()->SetMainColour(colour);
}

void TweenPosition::Describe(Reflect<TweenPosition>& type) {
    type.Field("startPosition", &TweenPosition::startPosition);
    type.Field("endPosition", &TweenPosition::endPosition);
    type.Field("localSpace", &TweenPosition::localSpace);
    type.Field("anchored", &TweenPosition::anchored);
}

void TweenPosition::UpdateTween() {
    const Vector3 position = LerpUnclamped(startPosition, endPosition, Factor());
    if (const auto rect = anchored ? GetComponent<Engine::RectTransform>() : nullptr) {
        rect->SetAnchoredPosition(Vector2(position));
    } else if (localSpace) {
        GetTransform().SetLocalPosition(position);
    } else {
        GetTransform().SetPosition(position);
    }
}

Vector3 TweenPosition::CurrentPosition() const {
    return localSpace ? GetTransform().LocalPosition() : GetTransform().Position();
}

void TweenRotate::Describe(Reflect<TweenRotate>& type) {
    type.Field("startEulers", &TweenRotate::startEulers);
    type.Field("endEulers", &TweenRotate::endEulers);
}

void TweenRotate::UpdateTween() { GetTransform().SetLocalEulerAngles(LerpUnclamped(startEulers, endEulers, Factor())); }

void TweenSizeDelta::Describe(Reflect<TweenSizeDelta>& type) {
    type.Field("startSize", &TweenSizeDelta::startSize);
    type.Field("endSize", &TweenSizeDelta::endSize);
}

void TweenSizeDelta::UpdateTween() {
    if (const auto rect = GetComponent<Engine::RectTransform>()) {
        rect->SetSizeDelta(LerpUnclamped(startSize, endSize, Factor()));
    }
}

}
