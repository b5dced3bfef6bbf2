#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_generator.h"
#include "engine/text/text_quads.h"

namespace Engine {

/// A text in the world, outside any canvas. It stands upright in its object's x and y and reads from behind its
/// forward axis, like a sprite. Content may write it as just its text.
class WorldLabel : public Renderer {
public:
    static void Describe(Reflect<WorldLabel>& type);

    const std::string& Text() const { return text; }
    void SetText(const std::string& value) { Change(text, value); }
    Colour GetColour() const { return colour; }
    void SetColour(Colour value) { Change(colour, value); }
    /// In the object's units.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { Change(fontSize, value); }

    void SetRichText(bool value) { Change(richText, value); }
    /// Whether "\n" and "\t" spelt with a backslash stand for those characters.
    void SetParsesEscapes(bool value) { Change(parsesEscapes, value); }
    void SetKerning(bool value) { Change(kerning, value); }

    const DrawList* ListToDraw() override;
    void OnAnimated() override { isStale = true; }

private:
    template <class Value>
    void Change(Value& field, const Value& value) {
        isStale |= field != value;
        field = value;
    }

    std::string text;
    Shared<Font> font;
    Colour colour = Colour::White();
    float fontSize = 1;
    FontStyles fontStyle = FontStyles::Normal;
    TextAlignment alignment = TextAlignment::Centre;
    /// About the object. The text wraps and shrinks to stay inside it.
    std::optional<Vector2> area;
    TextEffects effects;
    bool richText = true;
    bool parsesEscapes = true;
    bool kerning = true;

    DrawList list;
    Ref<Material> listedMaterial;
    bool isStale = true;
};

}
