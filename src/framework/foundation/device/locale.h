#pragma once

#include <string>

#include "base/culture.h"

namespace Zelvoran {

/// The player's language, the device's region, and the privacy laws that apply there.
class Locale {
public:
    /// The device's default locale as it was when first asked for.
    struct DeviceLocale {
        std::string language;
        std::string country;
    };

    static constexpr const char* LanguageKey = "Locale_Language";
    static constexpr const char* LogCategory = "Zelvoran.Locale";

    static std::string DefaultRegion() { return "US"; }
    static std::string DefaultLanguage() { return "en"; }
    static std::string DefaultLanguageCode() { return DefaultLanguage() + "-" + DefaultRegion(); }

    /// Fetched on first use and kept; throws, and keeps nothing, when the device cannot say.
    static const DeviceLocale& AndroidLocale();
    /// In upper case; empty when the device's locale has no country.
    static std::string Region();
    /// In lower case.
    static std::string DeviceLanguage();
    /// The player's choice, or else the device's.
    static std::string Language();
    static void SetLanguage(const std::string& language);
    static std::string Identifier() { return Language() + "_" + Region(); }
    static std::string LanguageCode() { return Language() + "-" + Region(); }
    /// Chosen at the first call; it does not follow a later change of language.
    static const Base::Culture& CultureInfo();

    static bool EuRegion() { return IsEuRegion(Region()); }
    static bool GdprRegion() { return IsGdprRegion(Region()); }
    static bool CcpaRegion() { return IsCcpaRegion(Region()); }

    static bool IsEuRegion(std::string_view region);
    static bool IsEeaRegion(std::string_view region);
    static bool IsDpa18Region(std::string_view region);
    static bool IsGdprRegion(std::string_view region) { return IsDpa18Region(region) || IsEeaRegion(region); }
    static bool IsCcpaRegion(std::string_view region);
};

}
