/*
 * Lays a label's text out and turns the result into mesh sections. One generator serves both
 * measuring and drawing, so it holds whatever was laid out last. `Generated` therefore lays the
 * text out anew before handing the generator over, and its result holds only until the next
 * measurement.
 */
#include "engine/text/text_graphic.h"

#include "base/reflection.h"
#include "engine/render/texture.h"

namespace Engine {

void TextGraphic::Describe(Reflect<TextGraphic>& type) {
    type.Field("text", &TextGraphic::text);
    type.Field("font", &TextGraphic::font);
    type.Field("alignment", &TextGraphic::alignment);
    type.Field("lineSpacing", &TextGraphic::lineSpacing);
    type.Field("wraps", &TextGraphic::wraps);
    type.Field("truncates", &TextGraphic::truncates);
    type.Field("effects", &TextGraphic::effects);
    type.Shorthand([](const Json& json) { return json.IsText() ? Json::Object({{"text", json}}) : json; });
}

void TextGraphic::SetFont(const Shared<Font>& value) {
    // Compares with the font in effect, so setting the default on a label that has none changes
    // nothing.
    if (value != GetFont()) Change(font, value);
}

const TextGenerator& TextGraphic::Generated() {
    const TextSettings settings = SettingsFor(TextArea().Size());
    // Without a least size, the range is that one size.
    generator.PopulateToFit(text, settings, LeastSize().value_or(settings.size), settings.size, 1);
    return generator;
}

float TextGraphic::PreferredWidth() { return Measure(infinity).x; }

float TextGraphic::PreferredHeight() { return Measure(TextArea().width).y; }

TextSettings TextGraphic::SettingsFor(Vector2 extents) const {
    return {.shaping = {font},
            .extents = extents,
            .alignment = alignment,
            .lineSpacing = lineSpacing,
            .wraps = wraps,
            .truncates = truncates};
}

Vector2 TextGraphic::Measure(float width) {
    if (text.empty()) return {};
    // Measured at the wished-for size, not the shrunken one, so a label that shrinks its text
    // still asks for its full room.
    generator.Populate(text, SettingsFor({width, infinity}));
    return generator.Size();
}

void TextGraphic::FillMesh(MeshBuilder& mesh) {
    if (text.empty()) return;
    const TextGenerator& generated = Generated();
    Ref<Texture> texture;
    for (const TextQuad& quad :
         BuildTextQuads(generated, TextArea().Min(), GetColour(), effects, CharacterLimit(generated))) {
        // The mesh ends after the last quad that fits whole.
        if (mesh.VertexCount() + std::ssize(quad.corners) > MeshBuilder::maximumVertices) break;
        // Consecutive quads with the same texture share a section.
        if (std::exchange(texture, quad.texture) != quad.texture) mesh.BeginSection(quad.texture);
        for (const DrawVertex& corner : quad.corners) mesh.AddVertex(corner.position, corner.colour, corner.uv);
        mesh.CloseQuad();
    }
}

}
