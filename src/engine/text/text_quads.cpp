/*
 * Turns a generated text into textured quads, in the order in which they are painted. The glyphs
 * are walked once for each layer, and their pictures come from the glyph atlas; a last pass over
 * the characters adds underlines, strikes and sprites. Every quad is given in ems and goes through
 * `Add`, which scales it by its character's font size and moves it to the character's place.
 */
#include "engine/text/text_quads.h"

#include "base/reflection.h"
#include "engine/render/glyph_coordinates.h"
#include "engine/render/sprite.h"
#include "engine/scene/runtime.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_generator.h"

namespace Engine {
namespace {

// The slant is a shift to the right for each unit of height: a point 0.5 em above the baseline
// moves by 0.1 em. The heights below count upwards from the baseline.
constexpr float italicSlant = 0.2f;
constexpr float boldGrowth = 0.018f;
constexpr float ruleThickness = 0.07f;
constexpr float underlineHeight = -0.16f;
constexpr float strikeHeight = 0.25f;

using Character = TextGenerator::Character;

// Keeps a reference to the text, which must outlive it. `count` must not exceed the number of
// characters, because they are indexed up to it.
class QuadBuilder {
public:
    QuadBuilder(const TextGenerator& text, Vector2 origin, size_t count) : text(text), origin(origin), count(count) {}

    /// Only the front layer takes the colours of tags.
    void AddGlyphs(Colour colour, bool isFront, float growth = 0, Vector2 shift = {}) {
        GlyphAtlas& atlas = Slot<GlyphAtlas>();
        for (const TextGenerator::Glyph& glyph : text.Glyphs()) {
            // Leaving the loop, not just skipping, relies on the glyphs standing in the order of
            // their characters.
            if (glyph.character >= count) break;
            const GlyphAtlas::Entry& entry = atlas.Find(*glyph.face, glyph.id);
            if (!entry.page) continue;
            const Character& character = text.Characters()[glyph.character];
            Rect uv = entry.uv;
            // Growth does not enlarge the quad but travels in the horizontal texture coordinate. A
            // fattened glyph with an outline of 0.1 grows by 0.118.
            uv.x += GlyphCoordinates::GrowthOffset(growth + (glyph.needsFattening ? boldGrowth : 0));
            const Vector2 offset = glyph.offset + shift;
            Add(character, entry.page, Rect::FromCorners(entry.quad.Min() + offset, entry.quad.Max() + offset), uv,
                ColourOf(character, colour, isFront),
                HasFlag(character.style.flags, FontStyles::Italic) ? italicSlant : 0);
        }
    }

    void AddRulesAndPictures(Colour colour) {
        for (size_t i = 0; i < count; ++i) {
            const Character& character = text.Characters()[i];
            // Each character gets its own piece, as wide as its advance. At a font size of 32 the
            // underline reaches from 5.12 to 2.88 below the baseline.
            const auto addRule = [&](FontStyles flag, float height) {
                if (!HasFlag(character.style.flags, flag)) return;
                Add(character, Texture::White(), {0, height, character.advance, ruleThickness}, {},
                    ColourOf(character, colour, true));
            };
            addRule(FontStyles::Underline, underlineHeight);
            addRule(FontStyles::Strikethrough, strikeHeight);

            const Shared<Sprite> sprite = text.SpriteOf(character);
            if (!sprite || !sprite->GetTexture()) continue;
            // As wide as the advance, in the sprite's proportions: an advance of 1.2 and a sprite
            // of 64 by 32 give a height of 0.6. With capitals 0.7 high it starts at 0.05, centred
            // on them.
            const float height = character.advance * sprite->GetRect().height / sprite->GetRect().width;
            const Vector4 uv = sprite->OuterUv();
            // White leaves the sprite's own colours alone; only the alpha is passed on.
            Add(character, sprite->GetTexture(), {0, (text.CapitalHeight() - height) / 2, character.advance, height},
                Rect::FromCorners({uv.x, uv.y}, {uv.z, uv.w}),
                ColourOf(character, Colour::White().WithAlpha(colour.a), false));
        }
    }

    std::vector<TextQuad> quads;

private:
    // A tag can replace the colour, but the alpha is always the given one times the tag's, so
    // coloured words fade with their label: 0.5 and 0.5 give 0.25. An alpha inside the tag's
    // colour is overwritten.
    static Colour ColourOf(const Character& character, Colour colour, bool takesTagColour) {
        return (takesTagColour ? character.style.colour.value_or(colour) : colour)
            .WithAlpha(colour.a * character.style.alpha);
    }

    void Add(const Character& character, const Shared<Texture>& texture, const Rect& ems, const Rect& uv,
             Colour32 colour, float slant = 0) {
        const float size = character.style.SizeFor(text.Settings().size);
        const Vector2 pen = origin + character.origin;
        const auto corner = [&](float x, float y, float u, float v) {
            return DrawVertex{{pen.x + (x + y * slant) * size, pen.y + y * size, 0}, colour, {u, v}};
        };
        quads.push_back(
            {texture,
             {corner(ems.x, ems.y, uv.x, uv.y), corner(ems.x, ems.YMax(), uv.x, uv.YMax()),
              corner(ems.XMax(), ems.YMax(), uv.XMax(), uv.YMax()), corner(ems.XMax(), ems.y, uv.XMax(), uv.y)}});
    }

    const TextGenerator& text;
    Vector2 origin;
    size_t count;
};

}

void TextEffects::Describe(Reflect<TextEffects>& type) {
    type.Field("outline", &TextEffects::outline);
    type.Field("outlineColour", &TextEffects::outlineColour);
    type.Field("shadow", &TextEffects::shadow);
    type.Field("shadowColour", &TextEffects::shadowColour);
}

std::vector<TextQuad> BuildTextQuads(const TextGenerator& text, Vector2 origin, Colour colour,
                                     const TextEffects& effects, int characterLimit) {
    // A negative limit shows nothing, and one past the end shows all that is visible.
    QuadBuilder builder(text, origin, Clamp(characterLimit, 0, text.VisibleCharacterCount()));
    const Colour fade = Colour::White().WithAlpha(colour.a);
    // The shadow grows by the outline too, so that it matches the outlined shape.
    if (effects.shadow != Vector2())
        builder.AddGlyphs(effects.shadowColour * fade, false, effects.outline, effects.shadow);
    if (effects.outline > 0) builder.AddGlyphs(effects.outlineColour * fade, false, effects.outline);
    builder.AddGlyphs(colour, true);
    builder.AddRulesAndPictures(colour);
    // A member is not moved implicitly; without this the quads would be copied.
    return std::move(builder.quads);
}

}
