/*
 * Translates layers and layer masks between JSON and numbers. Both the single layer and the mask
 * go through `Layers::FromJson`, so names and the range 0 to 31 are checked in one place.
 */
#include "engine/scene/layers.h"

#include "base/errors.h"

namespace Engine {

using namespace Base;

std::optional<int> Layers::FromName(std::string_view name) {
    constexpr std::pair<std::string_view, int> named[] = {{"Default", standard},
                                                          {"UI", ui},
                                                          {"RenderTexture", renderTexture},
                                                          {"Character", character},
                                                          {"World Exit", worldExit},
                                                          {"Ground", ground},
                                                          {"Tappable", tappable}};
    for (const auto& [known, layer] : named) {
        if (known == name) return layer;
    }
    return std::nullopt;
}

// Both 14 and "Tappable" give 14, while 32, -1 and the text "14" throw. Names must match exactly,
// including case.
int Layers::FromJson(const Json& json) {
    if (json.IsInteger() && json.AsInteger() >= 0 && json.AsInteger() <= 31) return static_cast<int>(json.AsInteger());
    if (const auto layer = json.IsText() ? FromName(json.AsText()) : std::nullopt) return *layer;
    throw FormatError(json.ToString() + " is not a layer");
}

LayerMask LayerMask::FromJson(const Json& json) {
    // Tested before other text, since it is no layer name and would throw below, as it does inside
    // a list.
    if (json == "Everything") return Everything();
    if (json.IsText()) return Of(Layers::FromJson(json));
    LayerMask mask;
    // Layers 0 and 5 give 1 | 32 = 33; an empty list gives an empty mask.
    for (const Json& layer : json.Items()) mask.bits |= Of(Layers::FromJson(layer)).bits;
    return mask;
}

// Writes numbers only, so a full mask becomes the list 0 to 31, which reads back as the same bits.
Json LayerMask::ToJson() const {
    Json layers = Json::List();
    for (int layer = 0; layer < 32; ++layer) {
        if (Contains(layer)) layers.Add(layer);
    }
    return layers;
}

}
