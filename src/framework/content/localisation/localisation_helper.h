#pragma once

#include "base/ordered_set.h"
#include "framework/content/localisation/localisation_string.h"

/// The supported languages and the form of keys.
namespace Zelvoran::LocalisationHelper {

Base::OrderedSet<std::string> SupportedLocalisationKeys();

/// "loc_" and the key in lower case.
std::string FormatLocalisationKey(std::string_view unformattedKey);
/// The sheet's name keeps its case: "loc_Shop_buybutton".
std::string FormatLocalisationKey(std::string_view sheet, std::string_view unformattedKey);

std::string LocaliseKey(const ILocalisationConverter& converter, std::string_view unformattedKey);
std::string LocaliseKey(const ILocalisationConverter& converter, std::string_view sheet,
                        std::string_view unformattedKey);

}
