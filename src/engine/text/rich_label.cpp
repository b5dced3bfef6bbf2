/*
 * Adapts a rich label's fields to text generation and takes its margins into account. The margins
 * shrink the area that the text is laid out in and are added back to the preferred sizes. The
 * reveal limits act later, as a cap on the characters shown, and so leave the layout alone.
 */
#include "engine/text/rich_label.h"

#include "base/reflection.h"

REGISTER_TYPE(Engine::RichLabel);

namespace Engine {
namespace {

/// "fit": [least, greatest] switches the automatic size on.
Json ExpandFit(const Json& written) {
    if (!written.Find("fit")) return written;
    Json fields = written;
    // "fit" is taken out of the copy, and its two values become ordinary fields: [12, 40] sets the
    // minimum to 12 and the maximum to 40.
    const Json range = fields.Take("fit");
    if (range.Items().size() != 2) throw FormatError("\"fit\" is the least and the greatest font size");
    fields.Set("autoSize", true);
    fields.Set("autoSizeMinimum", range.Items()[0]);
    fields.Set("autoSizeMaximum", range.Items()[1]);
    return fields;
}

}

void RichLabel::Describe(Reflect<RichLabel>& type) {
    type.Field("fontSize", &RichLabel::fontSize);
    type.Field("fontStyle", &RichLabel::fontStyle);
    type.Field("margins", &RichLabel::margins);
    type.Field("richText", &RichLabel::richText);
    type.Field("autoSize", &RichLabel::autoSize);
    type.Field("autoSizeMinimum", &RichLabel::autoSizeMinimum);
    type.Field("autoSizeMaximum", &RichLabel::autoSizeMaximum);
    type.Field("maxVisibleCharacters", &RichLabel::maxVisibleCharacters);
    type.Field("maxVisibleWords", &RichLabel::maxVisibleWords);
    type.Shorthand(ExpandFit);
}

void RichLabel::SetMaxVisibleCharacters(int value) {
    // The limits hide characters without moving any, so marking the vertices is enough.
    if (Assign(maxVisibleCharacters, value)) SetVerticesDirty();
}

void RichLabel::SetMaxVisibleWords(int value) {
    if (Assign(maxVisibleWords, value)) SetVerticesDirty();
}

Rect RichLabel::TextArea() const {
    const Rect rect = PixelAdjustedRect();
    // The margins run left, top, right, bottom while y points up, so the lower corner takes x and
    // w and the upper one z and y.
    return Rect::FromCorners(rect.Min() + Vector2(margins.x, margins.w), rect.Max() - Vector2(margins.z, margins.y));
}

float RichLabel::PreferredWidth() { return Measure(infinity).x + margins.x + margins.z; }

float RichLabel::PreferredHeightAt(float width) {
    // The text wraps in what the side margins leave: at width 200 with 10 on each side, it is
    // measured at 180.
    return Measure(width - margins.x - margins.z).y + margins.y + margins.w;
}

TextSettings RichLabel::SettingsFor(Vector2 extents) const {
    TextSettings settings = TextGraphic::SettingsFor(extents);
    settings.shaping.style = fontStyle;
    settings.shaping.richText = richText;
    settings.shaping.parsesEscapes = richText;
    // With automatic size on, this is the upper end of the range, and `LeastSize` gives the lower.
    settings.size = autoSize ? autoSizeMaximum : fontSize;
    return settings;
}

std::optional<float> RichLabel::LeastSize() const { return autoSize ? std::optional(autoSizeMinimum) : std::nullopt; }

int RichLabel::CharacterLimit(const TextGenerator& generated) const {
    // The word limit is turned into a count of characters, and the stricter of the two limits
    // holds.
    return std::min(maxVisibleCharacters, generated.CharactersInWords(maxVisibleWords));
}

}
