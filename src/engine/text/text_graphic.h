#pragma once

#include "engine/text/text_generator.h"
#include "engine/text/text_quads.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

/// What the plain and the rich-text label have in common. Content may write either as just its text.
class TextGraphic : public Graphic, public ILayoutElement {
public:
    static void Describe(Reflect<TextGraphic>& type);

    /// Exactly as set.
    virtual const std::string& Text() const { return text; }
    virtual void SetText(const std::string& value) { Change(text, value); }
    /// The default, when none was set.
    const Shared<Font>& GetFont() const { return font ? font : Font::Default(); }
    void SetFont(const Shared<Font>& value);
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value) { Change(alignment, value); }
    bool Wraps() const { return wraps; }
    void SetWraps(bool value) { Change(wraps, value); }

    /// The text as it is shown now, from the lower left corner of `TextArea`.
    const TextGenerator& Generated();
    /// In the object's own space.
    virtual Rect TextArea() const { return PixelAdjustedRect(); }

    /// Without wrapping.
    float PreferredWidth() override;
    /// At the present width.
    float PreferredHeight() override;

protected:
    /// Assigns a value that can move characters.
    template <class Value>
    void Change(Value& field, const std::type_identity_t<Value>& value) {
        if (!Assign(field, value)) return;
        SetVerticesDirty();
        SetLayoutDirty();
    }

    /// With the size that the label would like to have.
    virtual TextSettings SettingsFor(Vector2 extents) const;
    /// The least size, for a label that shrinks its text to fit.
    virtual std::optional<float> LeastSize() const = 0;
    virtual int CharacterLimit(const TextGenerator& generated) const { return generated.VisibleCharacterCount(); }
    /// 0 for an empty text.
    Vector2 Measure(float width);

    void FillMesh(MeshBuilder& mesh) override;

private:
    std::string text;
    Shared<Font> font;
    TextAlignment alignment = TextAlignment::Centre;
    float lineSpacing = 1;
    bool wraps = true;
    bool truncates = false;
    TextEffects effects;
    TextGenerator generator;
};

}
