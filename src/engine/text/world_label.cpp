/*
 * Keeps a list of a label's quads and rebuilds it only when it is asked for after a change.
 * Setters and animation merely mark it stale, so several changes in a row cost one rebuild.
 */
#include "engine/text/world_label.h"

#include "base/reflection.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

REGISTER_TYPE(Engine::WorldLabel);

namespace Engine {

void WorldLabel::Describe(Reflect<WorldLabel>& type) {
    type.Field("text", &WorldLabel::text);
    type.Field("font", &WorldLabel::font);
    type.Field("colour", &WorldLabel::colour);
    type.Field("fontSize", &WorldLabel::fontSize);
    type.Field("fontStyle", &WorldLabel::fontStyle);
    type.Field("alignment", &WorldLabel::alignment);
    type.Field("area", &WorldLabel::area);
    type.Field("effects", &WorldLabel::effects);
    type.Field("richText", &WorldLabel::richText);
    type.Field("parsesEscapes", &WorldLabel::parsesEscapes);
    type.Field("kerning", &WorldLabel::kerning);
    type.Shorthand([](const Json& json) { return json.IsText() ? Json::Object({{"text", json}}) : json; });
}

const DrawList* WorldLabel::ListToDraw() {
    // Every quad is listed with the material, so another material needs a new list even for the
    // same text.
    if (!isStale && listedMaterial == SharedMaterial()) return &list;
    isStale = false;
    listedMaterial = SharedMaterial();
    list.Clear();
    if (fontSize <= 0) return &list;

    const TextSettings settings{.shaping = {font, fontStyle, richText, parsesEscapes, kerning},
                                .extents = area.value_or(Vector2(infinity)),
                                .alignment = alignment};
    TextGenerator generator;
    // For a font size of 8 the range is 2 to 8, in steps of 0.25.
    generator.PopulateToFit(text, settings, fontSize / 4, fontSize, fontSize / 32);
    // The generator counts from the area's lower left corner, so an area of 4 by 2 starts at (-2,
    // -1) to lie centred on the object.
    const Vector2 origin = area.value_or(Vector2()) / -2.0f;
    for (const TextQuad& quad : BuildTextQuads(generator, origin, colour, effects, generator.VisibleCharacterCount())) {
        list.AddQuad({quad.texture, SharedMaterial()}, quad.corners);
    }
    return &list;
}

}
