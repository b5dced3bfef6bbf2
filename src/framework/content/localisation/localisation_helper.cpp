/*
 * Lists the supported language codes, builds full keys from short ones and hands those to a
 * converter.
 */
#include "framework/content/localisation/localisation_helper.h"

#include "base/culture.h"

namespace Zelvoran::LocalisationHelper {

using namespace Base;

OrderedSet<std::string> SupportedLocalisationKeys() {
    // Codes are in lower case because GetValidLocalisationCode lowers an identifier before it
    // compares them.
    return {"en", "fr", "es", "pt", "it", "de", "zh", "zh-hans", "zh-hant", "nl", "ja", "ko",
            "vi", "ru", "sv", "da", "fi", "nb", "tr", "el",      "id",      "ms", "th", "hi",
            "hu", "pl", "cs", "sk", "uk", "hr", "ca", "ro",      "he",      "ar"};
}

std::string FormatLocalisationKey(std::string_view unformattedKey) { return "loc_" + ToLower(unformattedKey); }

std::string FormatLocalisationKey(std::string_view sheet, std::string_view unformattedKey) {
    return "loc_" + std::string(sheet) + "_" + ToLower(unformattedKey);
}

std::string LocaliseKey(const ILocalisationConverter& converter, std::string_view unformattedKey) {
    // The converter sees the full key, so an unknown "Go" comes back as "loc_go", not as "Go".
    return converter.ConvertLocalisationText(FormatLocalisationKey(unformattedKey));
}

std::string LocaliseKey(const ILocalisationConverter& converter, std::string_view sheet,
                        std::string_view unformattedKey) {
    return converter.ConvertLocalisationText(FormatLocalisationKey(sheet, unformattedKey));
}

}
