#pragma once

#include "engine/text/label.h"
#include "framework/core/vantor_scriptable_object.h"

namespace Zelvoran::Ui {

/// At least one font, in ascending order of native size.
class FontGroup : public VantorScriptableObject {
public:
    static void Describe(Reflect<FontGroup>& type);

    const std::vector<Shared<Engine::Font>>& Fonts() const { return fontsBySize; }
    const Shared<Engine::Font>& SmallestFont() const { return fontsBySize.at(0); }
    const Shared<Engine::Font>& LargestFont() const { return fontsBySize.at(fontsBySize.size() - 1); }
    /// The smallest that need not be enlarged for that size, or else the largest.
    const Shared<Engine::Font>& GetBestFontForSize(int fontSize) const;

private:
    std::vector<Shared<Engine::Font>> fontsBySize;
};

/// A plain label that picks a font of its group, and the largest size of its best-fit range at which all the text
/// shows. Layout sees only the authored font and size.
class TextElement : public Engine::Label {
public:
    static void Describe(Reflect<TextElement>& type);

    void SetText(const std::string& value) override;
    float PreferredWidth() override { return MeasureAsAuthored(infinity).x; }
    float PreferredHeight() override { return MeasureAsAuthored(TextArea().width).y; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectSizeChanged() override;
    void OnParentChanged() override;
    void OnCanvasHierarchyChanged() override;

private:
    /// Remembers the authored font and size the first time, and fits the text then. Whether that was done before.
    bool CheckInitialised();
    void FitIfShown();
    void FitText();
    bool Fits(const Shared<Engine::Font>& font, int size);
    int LargestFittingSize(const Shared<Engine::Font>& font);
    Vector2 MeasureAsAuthored(float width);
    Engine::TextGenerator& Generator();

    Shared<FontGroup> bestFitFontGroup;

    std::optional<Engine::TextGenerator> cachedTextGeneratorForBestFit;
    Shared<Engine::Font> initialFont;
    int initialFontSize = 0;
};

}
