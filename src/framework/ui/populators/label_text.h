#pragma once

#include "framework/ui/binding/nodes/text_nodes.h"

namespace Zelvoran::Ui {

enum class TextCase { AsIs, UpperCase, LowerCase };
DESCRIBE_ENUM(TextCase, AsIs, UpperCase, LowerCase)

/// By the rules of the player's language.
std::string ModeFormat(TextCase mode, const std::string& text);

/// What a label shows for a node: the node's text or else the authored one, formatted by the node. A localised node
/// takes the authored text as a key.
std::string LabelText(UiDataStorageNodeText& node, const std::string& authored);
std::string LabelText(UiDataStorageNodeRawText& node, const std::string& authored);

}
