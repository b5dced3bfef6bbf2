#pragma once

#include "base/colour.h"
#include "base/enumeration.h"
#include "base/geometry.h"
#include "base/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

class RenderTexture;

enum class CameraClear { Colour, Depth, Nothing };
DESCRIBE_ENUM(CameraClear, Colour, Depth, Nothing)

/// The extra pictures that a camera is asked to keep. The built-in shaders need none.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
DESCRIBE_FLAGS(DepthTextureMode, None, Depth, DepthNormals, MotionVectors)

/// A view of the world along its object's forward axis, drawn every frame while it is enabled.
/// Screen points are pixels and viewport points 0..1, from the lower left; their z is the distance ahead of the camera.
class Camera : public Component {
public:
    static void Describe(Reflect<Camera>& type);

    /// The first enabled camera whose object has the tag "MainCamera".
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of the view.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Cameras are drawn from the lowest depth up.
    float depth = 0;
    CameraClear clear = CameraClear::Colour;
    Colour backgroundColour{0.56f, 0.80f, 0.95f};
    LayerMask cullingMask = LayerMask::Everything();
    /// The fraction of the screen or target texture that is drawn to.
    Rect viewport{0, 0, 1, 1};
    Shared<RenderTexture> targetTexture;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    /// A camera that draws into a render texture keeps colours above 1 where the graphics card can draw them.
    bool allowHDR = false;
    /// Smooths edges with the renderer's samples; without, each pixel is wholly in or out.
    bool allowMSAA = true;
    /// Kept for content; the renderer culls by the view alone.
    bool useOcclusionCulling = true;

    Rect PixelRect() const;
    int PixelWidth() const { return RoundToInt(PixelRect().width); }
    int PixelHeight() const { return RoundToInt(PixelRect().height); }
    float Aspect() const;
    /// The height of the view, in world units, at a distance ahead.
    float ViewHeightAt(float distance) const;

    /// The object's scale is ignored.
    Matrix4 WorldToView() const;
    Matrix4 Projection() const;
    Matrix4 WorldToClip() const { return Projection() * WorldToView(); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(ScreenToViewportPoint({point, 0})); }

    /// Draws now, enabled or not. Does nothing when there is no renderer.
    void Render();

    void OnEnable() override;
    void OnDisable() override;
};

}
