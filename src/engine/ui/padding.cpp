/*
 * Reads padding from a list or a lone number, rounding to whole units, and writes it back in the
 * four-number form.
 */
#include "engine/ui/padding.h"

#include "base/errors.h"

namespace Engine {

Padding Padding::FromJson(const Json& json) {
    const std::vector<Json> sides = json.IsList() ? json.Items() : std::vector{json};
    if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4) {
        throw FormatError("expected one number, [x, y] or [left, top, right, bottom]");
    }
    // Shorter lists repeat: [8, 4] gives 8 left and right, 4 top and bottom.
    const auto side = [&](size_t index) { return RoundToInt(sides[index % sides.size()].AsDouble()); };
    return {.left = side(0), .right = side(2), .top = side(1), .bottom = side(3)};
}

Json Padding::ToJson() const { return Json::List({left, top, right, bottom}); }

}
