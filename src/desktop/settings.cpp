/*
 * Reads sizes and locales from text and works out the folders and the pixel density that apply
 * when none is given. The parsers return nothing for malformed text, and the environment is read
 * through one helper that makes an unset variable look like an empty one.
 */
#include "desktop/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "base/build_facts.h"
#include "base/errors.h"
#include "base/text.h"

namespace Desktop {
namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 16384;
constexpr float PhoneInches = 6;

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    // The whole text must be a number: "1080p" stops short of the end and is refused, and a number
    // too large for an int sets the error.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc() || end != text.end() || side < SmallestSide || side > LargestSide) return std::nullopt;
    return side;
}

bool IsCode(std::string_view text, size_t longest) {
    return text.size() >= 2 && text.size() <= longest &&
           std::ranges::all_of(text, [](unsigned char letter) { return letter < 128 && std::isalpha(letter); });
}

}

std::optional<ScreenSize> ScreenSize::Parse(std::string_view text) {
    const auto sides = Base::Split(text, "x");
    const auto width = ParseSide(sides.front());
    const auto height = ParseSide(sides.back());
    // The count matters: "800" alone is both front and back, and "800x5x600" has good ends.
    if (sides.size() != 2 || !width || !height) return std::nullopt;
    return ScreenSize{*width, *height};
}

std::optional<Locale> Locale::Parse(std::string_view text) {
    // "de_DE.UTF-8" is cut at the dot to "de_DE", becomes "de-DE" and splits into "de" and "DE".
    const auto codes = Base::Split(Base::Replace(text.substr(0, text.find_first_of(".@")), "_", "-"), "-");
    const bool hasCountry = codes.size() == 2;
    if (codes.size() > 2 || !IsCode(codes[0], 3) || (hasCountry && !IsCode(codes[1], 2))) return std::nullopt;
    return Locale{codes[0], hasCountry ? codes[1] : ""};
}

Locale Locale::FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable with a value decides even if it does not parse: LC_ALL=C gives the
        // default locale whatever LANG says.
        if (const auto value = Environment(name); !value.empty()) return Parse(value).value_or(Locale());
    }
    return {};
}

// Without a given density, the diagonal is taken as that of a phone: 1080 by 1920 is about 2203
// pixels, which over 6 inches makes 367 to the inch.
float Settings::Dpi() const { return dpi.value_or(std::hypot(float(size.width), float(size.height)) / PhoneInches); }

std::filesystem::path Settings::DefaultContentFolder() {
    std::error_code error;
    // A failed read gives an empty path and sets the error, which must be tested before
    // is_directory overwrites it.
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "content";
    if (!error && is_directory(beside, error)) return beside;
    return std::filesystem::path(Base::BuildFacts::SourceFolder()) / "content";
}

std::filesystem::path Settings::DefaultDataFolder() {
    // By the XDG rules a relative path counts as unset.
    const std::filesystem::path shared = Environment("XDG_DATA_HOME");
    if (shared.is_absolute()) return shared / "stationhouse";
    const std::filesystem::path home = Environment("HOME");
    if (home.empty()) throw Base::InvalidOperationError("HOME is not set; name a folder to save in with --data-dir");
    return home / ".local/share/stationhouse";
}

}
