#pragma once

#include <array>
#include <vector>

#include "base/type_info.h"
#include "engine/render/draw_list.h"

namespace Engine {

class TextGenerator;

/// What is drawn behind a text. Lengths are fractions of the font size.
struct TextEffects {
    static void Describe(Reflect<TextEffects>& type);

    /// Up to 0.15.
    float outline = 0;
    Colour outlineColour{0.10f, 0.13f, 0.24f};
    /// None at zero.
    Vector2 shadow;
    Colour shadowColour{0, 0, 0, 0.35f};
};

struct TextQuad {
    Shared<Texture> texture;
    /// Bottom left, top left, top right, bottom right.
    std::array<DrawVertex, 4> corners;
};

/// The first characters of a generated text, in drawing order: shadows, outlines, glyphs and then pictures.
std::vector<TextQuad> BuildTextQuads(const TextGenerator& text, Vector2 origin, Colour colour,
                                     const TextEffects& effects, int characterLimit);

}
