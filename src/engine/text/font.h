#pragma once

#include <string>
#include <vector>

#include "base/enumeration.h"
#include "engine/scene/asset.h"

namespace Engine {

class Sprite;

/// The style of a plain label.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
DESCRIBE_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)

/// The style flags of a rich-text label.
enum class FontStyles {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    Strikethrough = 64
};
DESCRIBE_FLAGS(FontStyles, Normal, Bold, Italic, Underline, LowerCase, UpperCase, Strikethrough)
FLAG_OPERATORS(FontStyles)

/// An installed typeface, for labels of every kind. Characters that it lacks come from any installed font that has
/// them.
class Font : public Asset {
public:
    static void Describe(Reflect<Font>& type);

    /// What a label without a font uses.
    static const Shared<Font>& Default();

    std::string family = "Quicksand";
    /// 400 is regular and 700 bold.
    int weight = 700;
    /// The size that the font is meant for. It draws sharply at any.
    int nativeSize = 32;
    /// The pictures that `<sprite index=N>` stands for.
    std::vector<Shared<Sprite>> sprites;

    /// Throws `FileNotFoundError` when the family is not installed.
    void OnAfterLoad() override;
};

}
