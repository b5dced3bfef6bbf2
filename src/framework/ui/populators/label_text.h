#pragma once

#include "framework/ui/binding/nodes/text_nodes.h"
#include "framework/ui/populators/element_value.h"

namespace Zelvoran::Ui {

enum class TextCase { AsIs, UpperCase, LowerCase };
DESCRIBE_ENUM(TextCase, AsIs, UpperCase, LowerCase)

/// By the rules of the player's language.
std::string ModeFormat(TextCase mode, const std::string& text);

/// What a text's element value holds. A localised default, the label's authored key, is translated afresh each time,
/// so that it follows a change of language.
std::string TextOf(const ElementValue<LocalisationString>& value);
std::string TextOf(const ElementValue<std::string>& value);

}
