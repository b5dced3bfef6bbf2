/*
 * Gives a label's text in two independent steps: reading the bound value, and setting its case by
 * the culture that Locale reports.
 */
#include "framework/ui/populators/label_text.h"

#include "base/culture.h"
#include "framework/foundation/device/locale.h"

namespace Zelvoran::Ui {

std::string ModeFormat(TextCase mode, const std::string& text) {
    switch (mode) {
        case TextCase::AsIs: return text;
        case TextCase::UpperCase: return ToUpper(text, Locale::CultureInfo());
        case TextCase::LowerCase: return ToLower(text, Locale::CultureInfo());
    }
    // Reached only by a value outside the three enumerators, such as one cast from an integer.
    throw InvalidOperationError("Unsupported display mode: " + EnumName(mode));
}

std::string TextOf(const ElementValue<LocalisationString>& value) {
    if (value.DataAssigned()) return value.Value().Value();
    LocalisationString authored = value.Default();
    authored.Refresh();
    return authored.Value();
}

std::string TextOf(const ElementValue<std::string>& value) { return value.Value(); }

}
