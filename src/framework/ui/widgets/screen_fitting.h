#pragma once

#include "base/curve.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout.h"
#include "framework/prelude.h"

namespace Engine {
class Canvas;
}

namespace Zelvoran::Ui {

/// Whether the screen is wider than it is high, at this moment.
bool Landscape();

/// The base of a canvas scaler that also heeds the screen's physical size.
class KorvexCanvasScaler : public Engine::CanvasScaler {
public:
    /// Sizes are diagonals in inches. At the reference size the multiplier is 1.
    struct ScaleValues {
        float minScreenSize = 0;
        float scaleMultiplierForMinScreenSize = 0;
        float maxScreenSize = 0;
        float scaleMultiplierForMaxScreenSize = 0;
        float referenceScreenSize = 0;
    };

    /// Of the logarithms that blend the width's and the height's scale.
    static constexpr float kLogBase = 2;

    static void Describe(Reflect<KorvexCanvasScaler>& type);
    static Vector2 ScreenResolution();
    static float PhysicalScreenSizeInInches();

    virtual ScaleValues DefaultScaleValues() const = 0;
    virtual Vector2 DefaultReferenceResolution() const = 0;
    void SetDefaultScaleValues();
    Curve GetScaleCurveFromDefaultValues() const;

    void OnWake() override;

protected:
    void HandleScaleWithScreenSize() override;

private:
    bool adjustScaleFromPhysicalScreenSize = true;
    bool setupWithDefaultValuesOnAwake = true;
    Curve scaleScreenSizeCurve;
};

/// A canvas scaler whose reference resolution is turned to the screen's orientation, when it is enabled.
class ZelvoranCanvasScaler : public Engine::CanvasScaler {
public:
    enum class Mode { Default, Auto1080p, Auto1440p };

    static void Describe(Reflect<ZelvoranCanvasScaler>& type);

    static bool Landscape();
    void Setup();
    /// The resolution is given for landscape.
    void SetupAuto(float width, float height);

    void OnEnable() override;

private:
    Mode mode = Mode::Default;
};
DESCRIBE_ENUM(ZelvoranCanvasScaler::Mode, Default, Auto1080p, Auto1440p)

/// An aspect-ratio fitter that can take its ratio from the screen's orientation, when it is enabled.
class ZelvoranAspectRatioFitter : public Engine::AspectRatioFitter {
public:
    enum class Mode { Default, Orientation };

    static void Describe(Reflect<ZelvoranAspectRatioFitter>& type);

    static bool Landscape();
    void Setup();

    void OnEnable() override;

private:
    Mode mode = Mode::Default;
    float portraitAspectRatio = 1;
    float landscapeAspectRatio = 1;
};
DESCRIBE_ENUM(ZelvoranAspectRatioFitter::Mode, Default, Orientation)

/// Keeps its rectangle over the whole screen, or its safe area, whatever its parents do. Only on an overlay canvas.
/// It sizes its own rectangle, but in its frame step rather than in a layout pass.
class FullScreenTransform : public Engine::UiComponent, public Engine::ILayoutSelfController {
public:
    static void Describe(Reflect<FullScreenTransform>& type);

    Ref<Engine::Canvas> RootCanvas() const;
    bool ScreenSpaceOverlay() const;
    Ref<Engine::RectTransform> ParentRectTransform() const { return GetRectTransform().ParentRect(); }
    Rect ScreenRect() const;
    void Adjust();

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    void OnFrame() override { Adjust(); }

private:
    Ref<Engine::Canvas> canvas;
    bool useSafeArea = false;
};

/// Keeps a camera's viewport on the part of the screen that a rectangle covers.
class CameraViewportFitter : public Engine::Component {
public:
    static void Describe(Reflect<CameraViewportFitter>& type);

    void Refresh();

    void OnStart() override;
    void OnFrame() override { Refresh(); }

private:
    Ref<Engine::RectTransform> rectTransform;
    Ref<Engine::Canvas> canvas;
    Ref<Engine::Camera> targetCamera;
};

/// Glides a rectangle towards another, or towards a part of the screen.
class RectTransformFollower : public Engine::Component {
public:
    static void Describe(Reflect<RectTransformFollower>& type);

    Ref<Engine::Canvas> canvas;
    Ref<Engine::RectTransform> rectTransform;
    Ref<Engine::RectTransform> followTransform;
    /// The share of the distance that is left after a second.
    float smoothing = 0.01f;
    /// Bends the path: the distance on each axis pushes along the other.
    float displacement = 0;
    /// In pixels; the target while there is no `followTransform`.
    Rect rectangle;
    /// Authored with the others; nothing reads them.
    Rect sourceRectangle;
    Rect destinationRectangle;

    void OnFrame() override;
};

/// A marker that content may still carry. It does nothing.
class DeprecatedResolutionConverter : public Engine::Component {};

}
