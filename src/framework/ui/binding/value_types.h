#pragma once

#include <string>
#include <vector>

#include "engine/ui/input_content_type.h"
#include "framework/prelude.h"

namespace Engine {
class RectTransform;
class Sprite;
}

namespace Zelvoran::Ui {

/// The name of an animator parameter, and a value for it.
template <class T>
struct StringPair {
    static void Describe(Reflect<StringPair>& type) {
        type.Field("key", &StringPair::Key);
        type.Field("value", &StringPair::Value);
    }

    std::string Key;
    T Value{};
};

/// A rect transform, or a descendant of it by name.
struct RectTransformChild {
    static void Describe(Reflect<RectTransformChild>& type);

    /// The root when `Child` is empty or names nothing.
    Ref<Engine::RectTransform> GetRectTransform() const;
    bool operator==(const RectTransformChild&) const = default;

    Ref<Engine::RectTransform> RootRectTransform;
    std::string Child;
};

/// The offsets of a rect transform's edges. `top` holds the lower edge's offset and `bottom` the upper edge's.
struct RectTransformInset {
    static void Describe(Reflect<RectTransformInset>& type);

    RectTransformInset() = default;
    explicit RectTransformInset(const Engine::RectTransform& rectTransform);

    Vector2 OffsetMinimum() const { return {left, top}; }
    void SetOffsetMinimum(Vector2 offset) { left = offset.x, top = offset.y; }
    Vector2 OffsetMaximum() const { return {right, bottom}; }
    void SetOffsetMaximum(Vector2 offset) { right = offset.x, bottom = offset.y; }

    /// Authored with the offsets; nothing reads it.
    Vector4 test{};
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Shared, so that a data value can tell one array from another without comparing frames.
using SpriteArray = Shared<std::vector<Shared<Engine::Sprite>>>;

using Engine::InputContentType;

enum class ButtonAnimation { None, LightClick };
DESCRIBE_ENUM(ButtonAnimation, None, LightClick)

enum class ButtonSound { None, Click, Tap, Open, Close };
DESCRIBE_ENUM(ButtonSound, None, Click, Tap, Open, Close)

/// What the event handler of a template's instance reports.
enum class UiPrefabEvent { Onscreen, Offscreen };
DESCRIBE_ENUM(UiPrefabEvent, Onscreen, Offscreen)

enum class ConstantString { ApplicationName, Version };
DESCRIBE_ENUM(ConstantString, ApplicationName, Version)

}
