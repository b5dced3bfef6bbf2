#pragma once

#include "engine/text/text_graphic.h"

namespace Engine {

/// A text in one style, without tags.
class Label : public TextGraphic {
public:
    static void Describe(Reflect<Label>& type);

    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { Change(fontSize, value); }
    FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle value) { Change(fontStyle, value); }

    /// Whether the text takes the largest size of this range that fits, in place of the font size.
    bool BestFit() const { return bestFit; }
    void SetBestFit(bool value) { Change(bestFit, value); }
    int BestFitMinimum() const { return bestFitMinimum; }
    void SetBestFitMinimum(int value) { Change(bestFitMinimum, value); }
    int BestFitMaximum() const { return bestFitMaximum; }
    void SetBestFitMaximum(int value) { Change(bestFitMaximum, value); }

    /// For a `TextGenerator` that tests the present font and size: what leaves the extents does not count as visible.
    TextSettings GenerationSettings(Vector2 extents) const;

protected:
    TextSettings SettingsFor(Vector2 extents) const override;
    std::optional<float> LeastSize() const override;

private:
    int fontSize = 32;
    FontStyle fontStyle = FontStyle::Normal;
    bool bestFit = false;
    int bestFitMinimum = 10;
    int bestFitMaximum = 40;
};

}
