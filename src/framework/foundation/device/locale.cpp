/*
 * Answers what language and region the player has, and sorts regions by privacy law. The device's
 * locale is read once into an engine slot, and `Region` and `DeviceLanguage` derive from it. A
 * language stored in the preferences takes precedence over the device's. The culture sits in a
 * slot of its own and is looked up from language and region when that slot is made.
 */
#include "framework/foundation/device/locale.h"

#include "base/text.h"
#include "framework/foundation/device/ask_device.h"
#include "framework/prelude.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace Zelvoran {
namespace {

struct KeptLocale {
    std::optional<Locale::DeviceLocale> androidLocaleObject;
};

// The initialiser does the lookup, so it happens once, when the slot is created. The pointer is
// null when no culture has that code.
struct ChosenCulture {
    const Culture* culture = Culture::Find(Locale::LanguageCode());
};

bool IsAmong(std::string_view region, std::initializer_list<std::string_view> codes) {
    return std::ranges::any_of(codes, [&](std::string_view code) { return EqualsIgnoringCase(code, region); });
}

}

const Locale::DeviceLocale& Locale::AndroidLocale() {
    std::optional<DeviceLocale>& kept = Engine::Slot<KeptLocale>().androidLocaleObject;
    if (!kept) {
        const auto& device = Engine::Service<Platform::Device>();
        // Both answers are fetched before `kept` is set, so a throw from either leaves it empty
        // and the next call tries again.
        kept = DeviceLocale{device.Language(), device.Country()};
    }
    return *kept;
}

// `AndroidLocale` may throw, so it is called inside `AskDevice`, which is given "US" as the
// default. A locale without a country is no failure: it gives an empty region, and `LanguageCode`
// then ends in a bare "-", as in "en-".
std::string Locale::Region() {
    return AskDevice(LogCategory, DefaultRegion(), [] { return ToUpper(AndroidLocale().country); });
}

std::string Locale::DeviceLanguage() {
    return AskDevice(LogCategory, DefaultLanguage(), [] { return ToLower(AndroidLocale().language); });
}

std::string Locale::Language() {
    return Engine::Service<Platform::Preferences>().GetString(LanguageKey, DeviceLanguage());
}

void Locale::SetLanguage(const std::string& language) {
    Engine::Service<Platform::Preferences>().Set(LanguageKey, language);
}

const Culture& Locale::CultureInfo() {
    const Culture* chosen = Engine::Slot<ChosenCulture>().culture;
    return chosen ? *chosen : Culture::Named(DefaultLanguageCode());
}

// Greece is listed as "GR", and case does not matter: "de" matches "DE". An empty region matches
// nothing.
bool Locale::IsEuRegion(std::string_view region) {
    return IsAmong(region, {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU",
                            "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"});
}

// "NO" is therefore in the EEA but not in the EU, while "GB" is in neither and counts for
// `IsGdprRegion` only through `IsDpa18Region`.
bool Locale::IsEeaRegion(std::string_view region) { return IsAmong(region, {"IS", "LI", "NO"}) || IsEuRegion(region); }

bool Locale::IsDpa18Region(std::string_view region) { return EqualsIgnoringCase(region, "GB"); }

bool Locale::IsCcpaRegion(std::string_view region) { return EqualsIgnoringCase(region, "US"); }

}
