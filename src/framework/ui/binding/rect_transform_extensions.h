#pragma once

#include <array>

#include "base/rect.h"
#include "framework/prelude.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}

/// Where a rect transform is on the screen, in pixels. `canvas` is the one that holds it, and may be empty.
namespace Zelvoran::Ui::RectTransformExtensions {

enum class Alignment { BottomLeft, TopLeft, TopRight, BottomRight, Centre };
DESCRIBE_ENUM(Alignment, BottomLeft, TopLeft, TopRight, BottomRight, Centre)

/// The camera that the canvas is seen through; none for an overlay, whose world units are pixels.
Ref<Engine::Camera> GetWorldCamera(const Ref<Engine::Canvas>& canvas);

Rect GetScreenRectangle(const Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas);
/// Bottom left, top left, top right, bottom right.
std::array<Vector2, 4> GetScreenCorners(const Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas);
Vector2 GetScreenPosition(const Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas);
/// The pivot is clamped to the rectangle.
Vector2 GetScreenPosition(const Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas, Vector2 pivot);

/// These move both anchors to the parent's centre. This one centres the pivot too.
void SetScreenRectangle(Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas, const Rect& rectangle);
void SetScreenPosition(Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas, Vector2 position);
void SetScreenPosition(Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas, Vector2 position,
                       Vector2 pivot);
void SetScreenPosition(Engine::RectTransform& transform, const Ref<Engine::Canvas>& canvas, Vector2 position,
                       Alignment alignment);

}
