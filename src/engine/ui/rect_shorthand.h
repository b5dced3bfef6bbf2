#pragma once

#include "base/json.h"

namespace Engine {

/// Turns "anchor", "size", "at" and "margin" (docs/ui.md) into the fields of a `RectTransform`.
Base::Json ExpandRectShorthand(const Base::Json& written);

}
