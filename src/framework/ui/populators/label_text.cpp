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
    throw InvalidOperationError("Unsupported display mode: " + EnumName(mode));
}

// The authored key is translated afresh each time, so that it follows a change of language.
std::string LabelText(UiDataStorageNodeText& node, const std::string& authored) {
    return node.Format(node.text.Assigned() ? node.text.Value().Value()
                                            : LocalisationString(node.text.Converter, authored).Value());
}

std::string LabelText(UiDataStorageNodeRawText& node, const std::string& authored) {
    return node.Format(node.text.Assigned() ? node.text.Value() : authored);
}

}
