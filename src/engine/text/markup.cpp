/*
 * Turns a text with tags and escapes into a flat list of characters, each with a full copy of the
 * style in force where it stands. `ParseMarkup` walks the text and offers whatever looks like a
 * tag to the parser, which either changes its current style or refuses, and then the bracket is
 * added as an ordinary character. Sizes and colours nest through stacks of earlier styles, while
 * bold, italic, underline and strikethrough are plain flags.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "base/culture.h"
#include "base/text.h"
#include "base/utf8.h"
#include "engine/scene/runtime.h"
#include "platform/device.h"

namespace Engine {
namespace {

constexpr char32_t objectCharacter = 0xFFFC;
// Counts both brackets. It also bounds the search for the closing one, so a text full of lone "<"
// is not scanned to its end for each of them.
constexpr size_t longestTag = 40;

// The whole text must be a number: "12px" leaves "px" unread and gives nothing. The check for a
// finite value refuses "inf" and "nan", which `from_chars` accepts for floats.
template <class Number, class... Base>
std::optional<Number> NumberIn(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// Without a device, or with a language that has no culture, the invariant rules apply.
const Culture& DeviceCulture() {
    const auto device = Runtime::Current().GetServices().Find<Platform::Device>();
    const Culture* culture = device ? Culture::Find(device->Language()) : nullptr;
    return culture ? *culture : Culture::Invariant();
}

class MarkupParser {
public:
    explicit MarkupParser(FontStyles labelFlags) : labelFlags(labelFlags), style{labelFlags} {}

    void Add(char32_t code) {
        const bool isUpper = HasFlag(style.flags, FontStyles::UpperCase);
        // Upper case wins when the label asks for both cases.
        if (!isUpper && !HasFlag(style.flags, FontStyles::LowerCase)) return characters.push_back({code, style});

        const std::string one = FromCodePoints({&code, 1});
        const std::u32string changed = ToCodePoints((isUpper ? ToUpper : ToLower)(one, DeviceCulture()));
        // A character stays one character, so that the counts of visible ones hold.
        characters.push_back({changed.size() == 1 ? changed.front() : code, style});
    }

    /// False for what is no tag.
    bool Apply(std::string_view written) {
        // Tags match in any case and with or without quotes, so `<COLOR="red">` arrives as
        // color=red.
        const std::string tag = Replace(ToLowerAscii(written), "\"", "");
        const size_t equals = tag.find('=');
        if (equals != std::string::npos) return Open(tag.substr(0, equals), std::string_view(tag).substr(equals + 1));
        if (tag == "br") return Add('\n'), true;
        if (tag == "/size") {
            // The stack holds whole styles, but just the size is taken back, so that in
            // `<size=50%><b>x</size>y` the y is still bold.
            const CharacterStyle before = Pop(beforeSizes);
            style.sizeScale = before.sizeScale;
            style.sizeOffset = before.sizeOffset;
            return true;
        }
        if (tag == "/color") {
            // Alpha goes back along with the colour, so an alpha tag inside a colour ends where
            // the colour does.
            const CharacterStyle before = Pop(beforeColours);
            style.colour = before.colour;
            style.alpha = before.alpha;
            return true;
        }
        return Switch(tag);
    }

    std::vector<StyledCharacter> characters;

private:
    static CharacterStyle Pop(std::vector<CharacterStyle>& stack) {
        // A closing tag without an opening one gives the default style: the label's own size, or
        // its own colour and alpha.
        if (stack.empty()) return {};
        const CharacterStyle top = stack.back();
        stack.pop_back();
        return top;
    }

    bool Switch(std::string_view tag) {
        static constexpr std::pair<std::string_view, FontStyles> switches[] = {{"b", FontStyles::Bold},
                                                                               {"i", FontStyles::Italic},
                                                                               {"u", FontStyles::Underline},
                                                                               {"s", FontStyles::Strikethrough}};
        const bool closes = tag.starts_with('/');
        for (const auto& [name, flag] : switches) {
            if (tag.substr(closes) != name) continue;
            // Flags do not nest, so one `</b>` ends any number of `<b>`. What the label itself
            // asks for is put back, so in a bold label `</b>` changes nothing.
            style.flags = closes ? (style.flags & ~flag) | labelFlags : style.flags | flag;
            return true;
        }
        return false;
    }

    bool Open(const std::string& name, std::string_view value) {
        if (name == "size") return OpenSize(value);
        if (name == "color") {
            const std::optional<Colour> colour = Colour::TryParse(value);
            if (!colour) return false;
            beforeColours.push_back(style);
            style.colour = colour;
            style.alpha = colour->a;
            return true;
        }
        // Two hexadecimal digits after "#": "#80" is 128, which gives 128 / 255, about 0.5. This
        // tag has no stack, so its value holds until another tag sets alpha.
        if (name == "alpha" && value.size() == 3 && value.front() == '#') {
            const auto alpha = NumberIn<uint8_t>(value.substr(1), 16);
            if (alpha) style.alpha = *alpha / 255.0f;
            return alpha.has_value();
        }
        if (name == "sprite index" || name == "sprite") {
            const auto index = NumberIn<int>(value);
            // A picture counts as one character. Its index is not checked here, since the parser
            // does not know the font.
            if (index) characters.push_back({objectCharacter, style, index});
            return index.has_value();
        }
        return false;
    }

    // The size becomes a scale and an offset on the label's size. "50%" gives 0.5 and 0, "+10"
    // gives 1 and 10, "-4" gives 1 and -4, and a plain "20" gives 0 and 20, which leaves the
    // label's size out.
    bool OpenSize(std::string_view value) {
        const bool isPercentage = value.ends_with('%');
        const bool isRelative = value.starts_with('+') || value.starts_with('-');
        value.remove_suffix(isPercentage);
        // `from_chars` reads a minus sign but refuses a plus.
        value.remove_prefix(value.starts_with('+'));
        const auto number = NumberIn<float>(value);
        if (!number) return false;
        // Pushed after the number is known to be good, so that a refused tag leaves no entry on
        // the stack.
        beforeSizes.push_back(style);
        style.sizeScale = isPercentage ? *number / 100 : isRelative;
        style.sizeOffset = isPercentage ? 0 : *number;
        return true;
    }

    FontStyles labelFlags;
    CharacterStyle style;
    std::vector<CharacterStyle> beforeSizes;
    std::vector<CharacterStyle> beforeColours;
};

}

std::vector<StyledCharacter> ParseMarkup(std::string_view text, FontStyles style, bool tags, bool escapes) {
    MarkupParser parser(style);
    for (size_t position = 0; position < text.size();) {
        const std::string_view ahead = text.substr(position, longestTag);
        const size_t close = tags && ahead.front() == '<' ? ahead.find('>') : std::string_view::npos;
        // In "a < b <b>" the first "<" finds the ">" at the very end, and " b <b" is refused. That
        // "<" is then added as a character, and the real tag is still found further on.
        if (close != std::string_view::npos && parser.Apply(ahead.substr(1, close - 1))) {
            position += close + 1;
        } else if (escapes && (ahead.starts_with("\\n") || ahead.starts_with("\\t"))) {
            parser.Add(ahead[1] == 'n' ? '\n' : '\t');
            position += 2;
        } else {
            parser.Add(NextCodePoint(text, position));
        }
    }
    // A member of a local object is not moved on return by itself.
    return std::move(parser.characters);
}

}
