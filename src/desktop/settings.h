#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Desktop {

struct ScreenSize {
    int width = 540;
    int height = 960;

    /// Reads "WxH".
    static std::optional<ScreenSize> Parse(std::string_view text);
};

struct Locale {
    std::string language = "en";
    /// May be empty.
    std::string country = "US";

    /// Reads "ll", "ll-RR" and the system's "ll_RR.encoding@variant".
    static std::optional<Locale> Parse(std::string_view text);
    /// "C" and other locales that name no language give the default.
    static Locale FromEnvironment();
};

/// All that makes one launch differ from another.
struct Settings {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;
    /// Without one there are no cloud saves.
    std::optional<std::filesystem::path> cloudFolder;
    ScreenSize size;
    std::optional<float> dpi;
    Locale locale;
    std::optional<std::string> launchLink;
    uint64_t seed = 1;

    /// Unless one is set, that of a six-inch phone with a screen of this size.
    float Dpi() const;

    /// "content" beside the program, or else that of the checkout it was built from.
    static std::filesystem::path DefaultContentFolder();
    /// Below the XDG data folder. Throws `InvalidOperationError` when the user has no home.
    static std::filesystem::path DefaultDataFolder();
};

}
