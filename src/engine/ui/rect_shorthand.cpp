/*
 * Rewrites the short way of placing a rectangle into anchors, pivot, anchored position and size
 * delta. Anchors are settled first, since they decide the default pivot and whether an axis
 * stretches. Margins then adjust size and position per axis, and the results are written back
 * beside the fields that were not consumed. An explicit `anchoredPosition` or `sizeDelta` is kept
 * over the computed one.
 */
#include "engine/ui/rect_shorthand.h"

#include "base/reflection.h"
#include "engine/ui/padding.h"

namespace Engine {
namespace {

struct Anchors {
    Vector2 min;
    Vector2 max;
};

const std::pair<std::string_view, Anchors> namedAnchors[] = {
    {"top-left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"top-stretch", {{0, 1}, {1, 1}}},
    {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},
    {"centre-stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
    {"fill", {{0, 0}, {1, 1}}},
};

// Null leaves the given default in place.
template <class Value>
Value ReadOr(const Json& json, Value value) {
    if (!json.IsNull()) Reader().Read(value, json);
    return value;
}

Anchors ReadAnchors(const Json& json) {
    if (json.IsText()) {
        for (const auto& [name, anchors] : namedAnchors) {
            if (name == json.AsText()) return anchors;
        }
        throw FormatError("there is no anchor called \"" + json.AsText() + "\"");
    }
    // Four numbers are min x, min y, max x, max y; two numbers make a point, with both corners
    // equal.
    if (json.IsList() && json.Items().size() == 4) {
        const Vector4 corners = ReadOr(json, Vector4());
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    const Vector2 point = ReadOr(json, Vector2());
    return {point, point};
}

}

Json ExpandRectShorthand(const Json& written) {
    Json fields = written.IsText() ? Json::Object({{"anchor", written}}) : written;
    if (!fields.IsObject()) return written;

    Json anchor = fields.Take("anchor");
    // A size suggests a fixed box, so it is centred; without one the parent is filled.
    if (anchor.IsNull()) anchor = fields.Find("size") || fields.Find("sizeDelta") ? "centre" : "fill";
    Anchors anchors = ReadAnchors(anchor);
    anchors = {ReadOr(fields.Take("anchorMin"), anchors.min), ReadOr(fields.Take("anchorMax"), anchors.max)};
    const glm::bvec2 stretches = glm::notEqual(anchors.min, anchors.max);

    // A stretched axis pivots in its middle, any other at its anchor: "top-stretch" gives (0.5,
    // 1).
    Vector2 pivot = glm::mix(anchors.min, Vector2(0.5f), stretches);
    // A pivot may use anchor names too; of a stretching one, the lower corner counts.
    if (const Json chosen = fields.Take("pivot"); !chosen.IsNull()) pivot = ReadAnchors(chosen).min;

    Vector2 position = ReadOr(fields.Take("at"), Vector2());
    Vector2 size = ReadOr(fields.Take("size"), Vector2(100));
    const Padding margin = ReadOr(fields.Take("margin"), Padding());
    // y grows upwards, so the bottom margin belongs to the near side.
    const Vector2 near(margin.left, margin.bottom);
    const Vector2 far(margin.right, margin.top);
    for (const int axis : {0, 1}) {
        if (stretches[axis]) {
            // Replaces any written size on this axis. Margins of 10 and 30 with pivot 0.5 give
            // size -40 and position 10 - 20 = -10, which leaves exactly those gaps.
            size[axis] = -near[axis] - far[axis];
            position[axis] += near[axis] + size[axis] * pivot[axis];
        } else if (anchors.min[axis] == 0) {
            // Margins push inwards from the edge anchored to; an axis anchored elsewhere ignores
            // them.
            position[axis] += near[axis];
        } else if (anchors.min[axis] == 1) {
            position[axis] -= far[axis];
        }
    }

    Writer writer;
    fields.Set("anchorMin", writer.Write(anchors.min));
    fields.Set("anchorMax", writer.Write(anchors.max));
    fields.Set("pivot", writer.Write(pivot));
    if (!fields.Find("anchoredPosition")) fields.Set("anchoredPosition", writer.Write(position));
    if (!fields.Find("sizeDelta")) fields.Set("sizeDelta", writer.Write(size));
    return fields;
}

}
