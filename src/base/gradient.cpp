/*
 * Reads, writes and samples a list of coloured stops. The constructor sorts them by position, and
 * `Evaluate` relies on that order for its binary search.
 */
#include "base/gradient.h"

#include <algorithm>

#include "base/reflection.h"

namespace Base {

Gradient::Gradient(std::vector<Stop> unsorted) : stops(std::move(unsorted)) {
    std::ranges::stable_sort(stops, {}, &Stop::position);
}

Gradient Gradient::FromJson(const Json& json) {
    const std::vector<Json>& items = json.Items();
    std::vector<Stop> stops;
    for (const Json& item : items) {
        const bool isPair = item.IsList() && item.Items().size() == 2;
        // Taken before the new stop is added, so the count is this item's index: three items land
        // on 0, 0.5 and 1. The lower limit of 1 avoids dividing by zero for a single item.
        const float evenly = static_cast<float>(stops.size()) / std::max(static_cast<float>(items.size()) - 1, 1.0f);
        Stop& stop = stops.emplace_back();
        stop.position = isPair ? item.Items()[0].AsFloat() : evenly;
        Reader().Read(stop.colour, isPair ? item.Items()[1] : item);
    }
    return Gradient(std::move(stops));
}

Json Gradient::ToJson() const {
    Json list = Json::List();
    for (const Stop& stop : stops) list.Add(Json::List({stop.position, Writer().Write(stop.colour)}));
    return list;
}

Colour Gradient::Evaluate(float position) const {
    if (stops.empty()) return Colour::White();
    // Finds the first stop beyond the position, so the two blended stops never share one.
    const auto next = std::ranges::upper_bound(stops, position, {}, &Stop::position);
    if (next == stops.begin()) return next->colour;
    const Stop& previous = *(next - 1);
    if (next == stops.end()) return previous.colour;
    return Lerp(previous.colour, next->colour, InverseLerp(previous.position, next->position, position));
}

}
