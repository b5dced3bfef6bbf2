/*
 * Adapts a plain label's fields to the settings that text generation takes. With best fit on, the
 * settings carry the greatest size and `LeastSize` gives the lower end of the range.
 */
#include "engine/text/label.h"

#include "base/reflection.h"

REGISTER_TYPE(Engine::Label);

namespace Engine {

void Label::Describe(Reflect<Label>& type) {
    type.Field("fontSize", &Label::fontSize);
    type.Field("fontStyle", &Label::fontStyle);
    type.Field("bestFit", &Label::bestFit);
    type.Field("bestFitMinimum", &Label::bestFitMinimum);
    type.Field("bestFitMaximum", &Label::bestFitMaximum);
}

TextSettings Label::GenerationSettings(Vector2 extents) const {
    TextSettings settings = SettingsFor(extents);
    // This undoes the best-fit maximum that `SettingsFor` may have chosen.
    settings.size = static_cast<float>(fontSize);
    settings.truncates = true;
    return settings;
}

TextSettings Label::SettingsFor(Vector2 extents) const {
    // The cast below keeps the number, so both enumerations must agree: bold and italic is 3,
    // which is 1 | 2.
    static_assert(static_cast<FontStyles>(FontStyle::BoldAndItalic) == (FontStyles::Bold | FontStyles::Italic));
    TextSettings settings = TextGraphic::SettingsFor(extents);
    settings.shaping.style = static_cast<FontStyles>(fontStyle);
    settings.size = static_cast<float>(bestFit ? bestFitMaximum : fontSize);
    return settings;
}

std::optional<float> Label::LeastSize() const { return bestFit ? std::optional<float>(bestFitMinimum) : std::nullopt; }

}
