/*
 * Offers stateless helpers for vectors, random picks, colours, layers, child objects and scroll
 * views. Colour edits split a colour into hue, saturation and value, change one of them and
 * rebuild it through `FromHsv`. The random helpers here draw from the engine's shared generator,
 * so each call shifts what later callers get; `Next` draws from the generator it is handed
 * instead. The scroll helpers bring the canvases up to date before they move the content.
 */
#include "game/ui/utilities/quennel_extensions.h"

#include <algorithm>
#include <bit>

#include "base/culture.h"
#include "base/utf8.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/world/navigation/navigation_target.h"

namespace Game::QuennelExtensions {

namespace {

constexpr float snapMargin = 50;

// Each channel is the value less a dip that depends on its distance round the six sectors of hue.
// For hue 0 with saturation and value 1, red gets sector 5 and no dip, so 1, while green at sector
// 3 and blue at sector 1 get the full dip, so 0.
Colour FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hue * 6, 6);
        return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

// The spread between the greatest and the least channel; a grey has 0.
float Chroma(Colour color) { return Val(color) - std::min({color.r, color.g, color.b}); }

Colour Combine(Colour base, Colour op, ColorMode mode) {
    switch (mode) {
        case ColorMode::Replace: return op;
        case ColorMode::Add: return base + op;
        case ColorMode::Subtract: return base - op;
        case ColorMode::Multiply: return base * op;
        case ColorMode::Divide: return {base.r / op.r, base.g / op.g, base.b / op.b};
        case ColorMode::Hue: return SetHue(base, Hue(op));
        case ColorMode::Saturation: return SetSat(base, Sat(op));
        case ColorMode::Lightness: return SetVal(base, Val(op));
    }
    // Reached only by a value outside the enumerators, which leaves the base as it is.
    return base;
}

void RequireText(std::string_view text) {
    if (text.empty()) throw ArgumentError("The text must not be empty");
}

void DestroyChildrenOf(const Transform& transform, const std::optional<TransformList>& exceptions, bool onlyActive) {
    // Missing exceptions mean that nothing is destroyed, whereas an empty list spares no child.
    if (!exceptions) return;
    // The children are gathered first, so the list being walked is not the one that destroying may
    // change.
    std::vector<Ref<GameObject>> collected;
    for (const Shared<GameObject>& child : transform.GetGameObject().Children()) {
        if (onlyActive && !child->ActiveInScene()) continue;
        if (!std::ranges::count(*exceptions, Ref<Transform>(child->GetTransform()))) collected.emplace_back(child);
    }
    for (const Ref<GameObject>& child : collected) Engine::Destroy(child);
}

}

Vector3 RoundTo(Vector3 vector, int interval) {
    if (interval <= 0) throw ArgumentError("interval argument must be above 0");
    const float step = static_cast<float>(interval);
    // With an interval of 5, 12 becomes 2.4 steps and ends at 10, while 13 becomes 2.6 steps and
    // ends at 15.
    return Vector3(Round(vector.x / step), Round(vector.y / step), Round(vector.z / step)) * step;
}

Vector3Int FloorToVector3Int(Vector3 vector) {
    // Flooring goes down for negatives too: -0.5 becomes -1, where a plain cast would give 0.
    return {FloorToInt(vector.x), FloorToInt(vector.y), FloorToInt(vector.z)};
}

// As the top is excluded, a range of 2 gives offsets from -2 to 1.
Vector3Int Random(Vector3Int vector, int range, int z) { return Random(vector, -range, range, z); }

// Braces, here and below, fix the order of the draws.
Vector3Int Random(Vector3Int vector, int min, int max, int z) {
    Base::Random& random = Engine::GetRandom();
    return vector + Vector3Int{random.Range(min, max), random.Range(min, max), z};
}

Vector3 Random(Vector3 vector, float range) { return Random(vector, -range, range); }

Vector3 Random(Vector3 vector, float xRange, float yRange, float zRange) {
    Base::Random& random = Engine::GetRandom();
    return vector +
           Vector3{random.Range(-xRange, xRange), random.Range(-yRange, yRange), random.Range(-zRange, zRange)};
}

Vector3 Random(Vector3 vector, float min, float max) {
    Base::Random& random = Engine::GetRandom();
    return vector + Vector3{random.Range(min, max), random.Range(min, max), random.Range(min, max)};
}

NavigationTarget Random(const NavigationTarget& target, float range) {
    return {Random(target.position, range), target.rotation};
}

Vector3 Lerp3(Vector3 vectorA, Vector3 vectorB, Vector3 weights) {
    // Each axis has its own weight, held to 0..1: weights of (0.5, 2, -1) give halfway on x, B on
    // y and A on z.
    return vectorA + (vectorB - vectorA) * glm::clamp(weights, 0.0f, 1.0f);
}

Vector3 DotProduct(const Transform& operand, Vector3 facing) {
    // Rounding before taking the sign drops weak matches: for unit vectors a dot product of 0.4
    // gives 0 and one of -0.7 gives -1. A longer `facing` would let weaker matches through.
    const auto along = [&](Vector3 axis) { return glm::sign(Round(glm::dot(facing, axis))); };
    return {along(operand.Right()), along(operand.Up()), along(operand.Forward())};
}

Vector3 ToVector3(Vector2Int vector, int gridCols, int gridRows, float height, float halfUnit) {
    // Cells are one unit apart. With 4 columns and a `halfUnit` of 0.5, column 1 lies at -1.5 and
    // column 4 at 1.5. The grid's y becomes z in the result.
    const Vector2 place = Vector2(vector) - Vector2(gridCols, gridRows) * halfUnit - halfUnit;
    return {place.x, height, place.y};
}

float Next(Base::Random& prng, float minValue, float maxValue, int precision) {
    const float scale = std::pow(10.0f, static_cast<float>(precision));
    // Draws a whole number of the smallest steps and scales it back: 1.5 to 2 with a precision of
    // 2 draws from 150 to 199, giving 1.50 to 1.99.
    return static_cast<float>(prng.Range(Saturate(minValue * scale), Saturate(maxValue * scale))) / scale;
}

std::string FirstUpper(std::string_view text) {
    RequireText(text);
    const std::string_view first = FirstCodePoints(text, 1);
    // The rest starts after the byte length of the first code point, so a first letter of several
    // bytes is replaced whole.
    return ToUpper(first).append(text.substr(first.size()));
}

std::string Random(std::string_view text) {
    RequireText(text);
    const std::u32string characters = ToCodePoints(text);
    return FromCodePoints(characters.substr(Engine::GetRandom().Range(0, static_cast<int>(characters.size())), 1));
}

Colour Mix(Colour color, std::span<const Colour> operands) {
    for (const Colour& operand : operands) color = color + operand;
    // The extra 1 counts `color` itself, so no operands give it back unchanged and there is no
    // division by 0.
    return color * (1 / static_cast<float>(operands.size() + 1));
}

Shared<Engine::Texture> ToTex(Colour color) {
    return Engine::CreateAsset<Engine::Texture>(Engine::Picture(2, 2, color));
}

Colour ProcessColor(Colour baseColor, Colour opColor, ColorMode mode) {
    // The modes treat alpha differently, so the base's is put back after any of them.
    return Combine(baseColor, opColor, mode).WithAlpha(baseColor.a);
}

float Hue(Colour color) {
    const float chroma = Chroma(color);
    // A grey has no hue, and the divisions below need a chroma other than 0.
    if (chroma == 0) return 0;
    const float value = Val(color);
    const float sector = value == color.r   ? (color.g - color.b) / chroma
                         : value == color.g ? 2 + (color.b - color.r) / chroma
                                            : 4 + (color.r - color.g) / chroma;
    // Wraps hues just below red: (1, 0, 0.5) gives sector -0.5, about -0.083 of a turn, which
    // becomes 0.917.
    return Repeat(sector / 6, 1);
}

float Sat(Colour color) { return Val(color) == 0 ? 0 : Chroma(color) / Val(color); }

float Val(Colour color) { return std::max({color.r, color.g, color.b}); }

Colour SetHue(Colour color, float hue) { return FromHsv(hue, Sat(color), Val(color)); }

// A grey reads as hue 0, so raising its saturation turns it red.
Colour SetSat(Colour color, float sat) { return FromHsv(Hue(color), sat, Val(color)); }

Colour SetVal(Colour color, float val) { return FromHsv(Hue(color), Sat(color), val); }

int ToLayer(Engine::LayerMask layerMask) {
    // Layers 3 and 5 make the bits 40, which are 6 bits wide, so the result is 5. An empty mask
    // has width 0 and gives -1.
    return layerMask.Contains(31) ? -1 : static_cast<int>(std::bit_width(layerMask.bits)) - 1;
}

void SetLayer(GameObject& parent, int layer, bool includeChildren) {
    parent.SetLayer(layer);
    if (!includeChildren) return;
    for (const Shared<GameObject>& child : parent.Children()) SetLayer(*child, layer, true);
}

// Destroying all children is what a caller without exceptions means, so this form leaves none out.
void DestroyChildren(const Transform& transform) { DestroyChildrenOf(transform, TransformList(), false); }

void DestroyChildren(const Transform& transform, const std::optional<TransformList>& exceptions, bool /*immediate*/) {
    DestroyChildrenOf(transform, exceptions, false);
}

void DestroyActiveChildren(const Transform& transform, const std::optional<TransformList>& exceptions,
                           bool /*immediate*/) {
    DestroyChildrenOf(transform, exceptions, true);
}

Bounds TotalBounds(const Engine::Collider& collider) {
    // Starting from the collider's own box, not an empty one, keeps the origin from being drawn
    // into the result.
    Bounds total = collider.WorldBounds();
    for (const Ref<Engine::Collider>& other : collider.GetComponentsInChildren<Engine::Collider>()) {
        const Bounds bounds = other->WorldBounds();
        total.Encapsulate(bounds.Min());
        total.Encapsulate(bounds.Max());
    }
    return total;
}

void SnapTo(const Engine::ScrollView& scrollRect, Engine::RectTransform& content, const Engine::RectTransform& target,
            float seekRange) {
    Engine::Canvas::UpdateAll();
    // With the target 300 below the content's position, depth is 250. Content at 0 with a
    // `seekRange` of 100 is too far off and moves to 200; a repeated call then finds a distance of
    // 50 and leaves it there.
    const float depth =
        scrollRect.GetTransform().InverseTransformVector(content.Position() - target.Position()).y - snapMargin;
    if (glm::distance(content.AnchoredPosition(), Vector2(0, depth)) > seekRange) {
        content.SetAnchoredPosition({0, depth - snapMargin});
    }
}

void SnapToTop(const Engine::ScrollView& /*scrollRect*/, Engine::RectTransform& content) {
    Engine::Canvas::UpdateAll();
    content.SetAnchoredPosition({});
}

}
