#pragma once

#include <limits>

#include "engine/text/text_graphic.h"

namespace Engine {

/// A text with tags, margins and a gradual reveal. Override `GenerateMesh` to change its sizes just before it is drawn.
class RichLabel : public TextGraphic {
public:
    static constexpr int unlimited = std::numeric_limits<int>::max();

    static void Describe(Reflect<RichLabel>& type);

    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { Change(fontSize, value); }
    FontStyles GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyles value) { Change(fontStyle, value); }
    /// Left, top, right, bottom.
    Vector4 Margins() const { return margins; }
    void SetMargins(Vector4 value) { Change(margins, value); }
    bool RichText() const { return richText; }
    void SetRichText(bool value) { Change(richText, value); }

    /// Whether the text takes the largest size of this range that fits, in place of the font size.
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool value) { Change(autoSize, value); }
    float AutoSizeMinimum() const { return autoSizeMinimum; }
    void SetAutoSizeMinimum(float value) { Change(autoSizeMinimum, value); }
    float AutoSizeMaximum() const { return autoSizeMaximum; }
    void SetAutoSizeMaximum(float value) { Change(autoSizeMaximum, value); }

    /// These hide the rest of the text without moving anything. Tags do not count.
    int MaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int value);
    int MaxVisibleWords() const { return maxVisibleWords; }
    void SetMaxVisibleWords(int value);

    Rect TextArea() const override;
    float PreferredWidth() override;
    float PreferredHeight() override { return PreferredHeightAt(PixelAdjustedRect().width); }

protected:
    /// For a label of that width, margins included.
    float PreferredHeightAt(float width);
    virtual void GenerateMesh(MeshBuilder& mesh) { TextGraphic::FillMesh(mesh); }

    TextSettings SettingsFor(Vector2 extents) const override;
    std::optional<float> LeastSize() const override;
    int CharacterLimit(const TextGenerator& generated) const override;
    void FillMesh(MeshBuilder& mesh) final { GenerateMesh(mesh); }

private:
    float fontSize = 32;
    FontStyles fontStyle = FontStyles::Normal;
    Vector4 margins;
    bool richText = true;
    bool autoSize = false;
    float autoSizeMinimum = 10;
    float autoSizeMaximum = 72;
    int maxVisibleCharacters = unlimited;
    int maxVisibleWords = unlimited;
};

}
