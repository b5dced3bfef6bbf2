/*
 * Supplies the draw list of a sprite: one coloured quad, kept between calls and rebuilt only when
 * the sprite, colour, texture or material differs from what was last listed.
 */
#include "engine/render/sprite_renderer.h"

#include "base/reflection.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

REGISTER_TYPE(Engine::SpriteRenderer);

namespace Engine {

void SpriteRenderer::Describe(Reflect<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("colour", &SpriteRenderer::colour);
    // A plain text stands for the sprite alone: "a" is read as {"sprite": "a"}.
    type.Shorthand([](const Json& json) { return json.IsText() ? Json::Object({{"sprite", json}}) : json; });
}

const DrawList* SpriteRenderer::ListToDraw() {
    // A sprite still waiting for its atlas draws nothing. Once it has a texture, the state differs
    // from the listed one and the quad is built.
    if (!sprite || !sprite->GetTexture()) return nullptr;

    const DrawState state{sprite->GetTexture(), SharedMaterial()};
    if (sprite != listedSprite || colour != listedColour || state != listedState) {
        listedSprite = sprite;
        listedColour = colour;
        listedState = state;
        const auto uvs = sprite->Uvs();
        std::vector<DrawVertex> vertices;
        // The count before each push is the index of the corner being added, which picks its
        // matching texture coordinate.
        for (const Vector2& point : sprite->Vertices()) vertices.push_back({{point, 0}, colour, uvs[vertices.size()]});
        list.Clear();
        list.Add(state, vertices, sprite->Triangles());
    }
    return &list;
}

}
