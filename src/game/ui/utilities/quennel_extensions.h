#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "base/colour.h"
#include "base/geometry.h"
#include "engine/scene/layers.h"
#include "game/prelude.h"

namespace Engine {
class Collider;
class RectTransform;
class ScrollView;
class Texture;
}

namespace Game {

struct NavigationTarget;

enum class ColorMode { Replace, Add, Subtract, Multiply, Divide, Hue, Saturation, Lightness };
DESCRIBE_ENUM(ColorMode, Replace, Add, Subtract, Multiply, Divide, Hue, Saturation, Lightness)

/// Small helpers for game code. A random range of integers excludes its top; one of reals includes it.
namespace QuennelExtensions {

using Vector3Int = glm::ivec3;

/// Throws `ArgumentError` for an interval that is not above 0.
Vector3 RoundTo(Vector3 vector, int interval);
Vector3Int FloorToVector3Int(Vector3 vector);
/// Scatters x and y, and adds `z` as it is.
Vector3Int Random(Vector3Int vector, int range, int z);
Vector3Int Random(Vector3Int vector, int min, int max, int z);
Vector3 Random(Vector3 vector, float range);
Vector3 Random(Vector3 vector, float xRange, float yRange, float zRange);
Vector3 Random(Vector3 vector, float min, float max);
/// Somewhere within `range` of the target on each axis, facing the same way, and snapped anew.
NavigationTarget Random(const NavigationTarget& target, float range);
Vector3 Lerp3(Vector3 vectorA, Vector3 vectorB, Vector3 weights);
/// For the right, up and forward axes: 1 when `facing` runs along it, -1 when against it, and otherwise 0.
Vector3 DotProduct(const Transform& operand, Vector3 facing);
/// The place of a cell of a grid that lies round the origin.
Vector3 ToVector3(Vector2Int vector, int gridCols, int gridRows, float height, float halfUnit);
inline Vector3 ToVector3(Vector3Int vector) { return Vector3(vector); }
/// With `precision` decimals, below `maxValue`.
float Next(Base::Random& prng, float minValue, float maxValue, int precision);

/// These three give a default value for an empty list.
template <class T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T() : list.back();
}
template <class T>
T Random(const std::vector<T>& list, int maxIndex) {
    return list.empty() ? T() : list.at(Engine::GetRandom().Range(0, std::min<int>(list.size(), maxIndex)));
}
template <class T>
T Random(const std::vector<T>& list) {
    return Random(list, static_cast<int>(list.size()));
}
template <class T>
T Random(const std::vector<T>& list, Base::Random& prng) {
    return list.at(prng.Range(0, static_cast<int>(list.size())));
}
/// -1 when it is not there.
template <class T>
int IndexOf(const std::vector<T>& array, const T& item) {
    const auto found = std::ranges::find(array, item);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}
template <class T>
bool Contains(const std::vector<T>& array, const T& item) {
    return IndexOf(array, item) >= 0;
}
/// `arrayA` itself when `arrayB` is missing; `arrayA` must be there when `arrayB` is.
template <class T>
std::optional<std::vector<T>> SafeConcat(const std::optional<std::vector<T>>& arrayA,
                                         const std::optional<std::vector<T>>& arrayB) {
    if (!arrayB) return arrayA;
    if (!arrayA) throw NullReferenceError("arrayA");
    std::vector<T> joined = *arrayA;
    joined.insert(joined.end(), arrayB->begin(), arrayB->end());
    return joined;
}
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[Engine::GetRandom().Range(0, count)], list[count - 1]);
    }
}

/// These two throw `ArgumentError` for an empty text.
std::string FirstUpper(std::string_view text);
std::string Random(std::string_view text);

inline Colour ToAlpha(Colour color, float alpha) { return color.WithAlpha(alpha); }
/// The average of them all.
Colour Mix(Colour color, std::span<const Colour> operands);
/// Two pixels by two.
Shared<Engine::Texture> ToTex(Colour color);
/// Keeps the base's alpha.
Colour ProcessColor(Colour baseColor, Colour opColor, ColorMode mode);
/// Each is 0..1. Setting one makes the colour opaque.
float Hue(Colour color);
float Sat(Colour color);
float Val(Colour color);
Colour SetHue(Colour color, float hue);
Colour SetSat(Colour color, float sat);
Colour SetVal(Colour color, float val);

/// The highest layer of the mask; -1 when it is empty or holds layer 31.
int ToLayer(Engine::LayerMask layerMask);
void SetLayer(GameObject& parent, int layer, bool includeChildren);
using TransformList = std::vector<Ref<Transform>>;
/// All the children, at the end of the frame.
void DestroyChildren(const Transform& transform);
/// The children but for the exceptions; none when the exceptions are missing. `immediate` serves only outside a
/// running game, so here they always go at the end of the frame.
void DestroyChildren(const Transform& transform, const std::optional<TransformList>& exceptions, bool immediate);
void DestroyActiveChildren(const Transform& transform, const std::optional<TransformList>& exceptions, bool immediate);
/// Round the collider and all those on its object and its active descendants.
Bounds TotalBounds(const Engine::Collider& collider);

/// Scrolls `target` to near the top, unless the content is already within `seekRange` of there.
void SnapTo(const Engine::ScrollView& scrollRect, Engine::RectTransform& content, const Engine::RectTransform& target,
            float seekRange);
/// Lays out what is pending first, then puts the content back at the top of the view.
void SnapToTop(const Engine::ScrollView& scrollRect, Engine::RectTransform& content);

}

}
