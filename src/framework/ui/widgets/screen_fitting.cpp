/*
 * Fits canvases, rectangles and a camera's viewport to the screen. The canvas scalers choose a
 * scale factor or a reference resolution, and those that depend on orientation do so in Setup,
 * before their base is enabled. FullScreenTransform and CameraViewportFitter work once per call,
 * converting between pixels and canvas units or shares of the screen. RectTransformFollower
 * instead moves its rectangle a little on every frame, measuring in screen space so that the two
 * rectangles may have different parents.
 */
#include "framework/ui/widgets/screen_fitting.h"

#include "base/reflection.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "framework/foundation/device/device_helper.h"
#include "framework/foundation/helper/value_helpers.h"
#include "framework/ui/binding/rect_transform_extensions.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(Zelvoran::Ui::KorvexCanvasScaler);
REGISTER_TYPE(Zelvoran::Ui::ZelvoranCanvasScaler);
REGISTER_TYPE(Zelvoran::Ui::ZelvoranAspectRatioFitter);
REGISTER_TYPE(Zelvoran::Ui::FullScreenTransform);
REGISTER_TYPE(Zelvoran::Ui::CameraViewportFitter);
REGISTER_TYPE(Zelvoran::Ui::RectTransformFollower);
REGISTER_TYPE(Zelvoran::Ui::DeprecatedResolutionConverter);

// A square screen counts as portrait.
bool Landscape() { return Engine::Screen::Width() > Engine::Screen::Height(); }

void KorvexCanvasScaler::Describe(Reflect<KorvexCanvasScaler>& type) {
    type.Field("adjustScaleFromPhysicalScreenSize", &KorvexCanvasScaler::adjustScaleFromPhysicalScreenSize);
    type.Field("setupWithDefaultValuesOnAwake", &KorvexCanvasScaler::setupWithDefaultValuesOnAwake);
    type.Field("scaleScreenSizeCurve", &KorvexCanvasScaler::scaleScreenSizeCurve);
}

Vector2 KorvexCanvasScaler::ScreenResolution() { return Helper::ScreenSizeHelper::ScreenResolution(); }
float KorvexCanvasScaler::PhysicalScreenSizeInInches() {
    return Helper::ScreenSizeHelper::PhysicalScreenSizeInInches();
}

void KorvexCanvasScaler::SetDefaultScaleValues() {
    SetScaleMode(ScaleMode::ScaleWithScreenSize);
    scaleScreenSizeCurve = GetScaleCurveFromDefaultValues();
    SetReferenceResolution(DefaultReferenceResolution());
}

// The middle key is fixed at 1, so a screen of the reference size keeps the plain scale, and only
// smaller or larger ones are corrected.
Curve KorvexCanvasScaler::GetScaleCurveFromDefaultValues() const {
    const ScaleValues values = DefaultScaleValues();
    return Curve({{values.minScreenSize, values.scaleMultiplierForMinScreenSize},
                  {values.referenceScreenSize, 1},
                  {values.maxScreenSize, values.scaleMultiplierForMaxScreenSize}});
}

void KorvexCanvasScaler::OnWake() {
    CanvasScaler::OnWake();
    // With this flag, the curve and reference resolution set beforehand are overwritten.
    if (setupWithDefaultValuesOnAwake) SetDefaultScaleValues();
}

void KorvexCanvasScaler::HandleScaleWithScreenSize() {
    if (!adjustScaleFromPhysicalScreenSize) return CanvasScaler::HandleScaleWithScreenSize();
    const Vector2 screen = ScreenResolution();
    const Vector2 reference = ReferenceResolution();
    float base = 0;
    switch (GetMatchMode()) {
        case MatchMode::MatchWidthOrHeight: {
            // Blending logarithms treats doubling and halving as equal and opposite: ratios of 2
            // and 0.5 at a weight of 0.5 give 1, where a plain average would give 1.25. The base
            // cancels out, as the same one is used for the power below.
            const auto log = [](double value) { return static_cast<float>(std::log(value) / std::log(kLogBase)); };
            const float width = log(screen.x / reference.x);
            const float height = log(screen.y / reference.y);
            base = std::pow(kLogBase, Lerp(width, height, MatchWeight()));
            break;
        }
        // A screen of 2400 by 1080 against a reference of 1920 by 1080 has ratios of 1.25 and 1.
        // This mode takes 1, so that the whole reference fits; the next takes 1.25, so that the
        // reference covers the screen.
        case MatchMode::Expand: base = std::min(screen.x / reference.x, screen.y / reference.y); break;
        case MatchMode::Shrink: base = std::max(screen.x / reference.x, screen.y / reference.y); break;
    }
    SetScaleFactor(base * scaleScreenSizeCurve.Evaluate(PhysicalScreenSizeInInches()));
    SetReferencePixelsPerUnit(ReferencePixelsPerUnit());
}

void ZelvoranCanvasScaler::Describe(Reflect<ZelvoranCanvasScaler>& type) {
    type.Field("mode", &ZelvoranCanvasScaler::mode);
    // A bare text stands for the mode, so "Auto1080p" reads like an object whose mode is
    // "Auto1080p".
    type.Shorthand([](const Json& json) { return json.IsText() ? Json::Object({{"mode", json}}) : json; });
}

bool ZelvoranCanvasScaler::Landscape() { return Ui::Landscape(); }

// Any other mode leaves the scaler as it was set up. The sizes are given for landscape, and
// SetupAuto swaps them in portrait: 1920 by 1080 becomes 1080 by 1920.
void ZelvoranCanvasScaler::Setup() {
    if (mode == Mode::Auto1080p) SetupAuto(1920, 1080);
    if (mode == Mode::Auto1440p) SetupAuto(2560, 1440);
}

void ZelvoranCanvasScaler::SetupAuto(float width, float height) {
    SetScaleMode(ScaleMode::ScaleWithScreenSize);
    SetMatchMode(MatchMode::Expand);
    SetReferenceResolution(Landscape() ? Vector2(width, height) : Vector2(height, width));
}

void ZelvoranCanvasScaler::OnEnable() {
    Setup();
    CanvasScaler::OnEnable();
}

void ZelvoranAspectRatioFitter::Describe(Reflect<ZelvoranAspectRatioFitter>& type) {
    type.Field("mode", &ZelvoranAspectRatioFitter::mode);
    type.Field("portraitAspectRatio", &ZelvoranAspectRatioFitter::portraitAspectRatio);
    type.Field("landscapeAspectRatio", &ZelvoranAspectRatioFitter::landscapeAspectRatio);
}

bool ZelvoranAspectRatioFitter::Landscape() { return Ui::Landscape(); }

void ZelvoranAspectRatioFitter::Setup() {
    // The ratio is chosen when this runs, so a later turn of the screen needs another call.
    if (mode == Mode::Orientation) SetAspectRatio(Landscape() ? landscapeAspectRatio : portraitAspectRatio);
}

void ZelvoranAspectRatioFitter::OnEnable() {
    Setup();
    AspectRatioFitter::OnEnable();
}

void FullScreenTransform::Describe(Reflect<FullScreenTransform>& type) {
    type.Field("canvas", &FullScreenTransform::canvas);
    type.Field("useSafeArea", &FullScreenTransform::useSafeArea);
}

// Null without a canvas, so callers check for one first, as ScreenSpaceOverlay does.
Ref<Engine::Canvas> FullScreenTransform::RootCanvas() const { return canvas ? &canvas->RootCanvas() : nullptr; }

bool FullScreenTransform::ScreenSpaceOverlay() const {
    return canvas && RootCanvas()->GetMode() == Engine::Canvas::Mode::Overlay;
}

Rect FullScreenTransform::ScreenRect() const {
    return useSafeArea ? Engine::Screen::SafeArea() : RootCanvas()->PixelRect();
}

void FullScreenTransform::Adjust() {
    // In an overlay canvas world positions are screen pixels, which the placing below relies on.
    // Passing this check also means that the root canvas is there.
    if (!IsActiveAndEnabled() || !ScreenSpaceOverlay()) return;
    const Ref<Engine::Canvas> root = RootCanvas();
    // The parent's accumulated scale is divided out below, so that this rectangle ends with the
    // root's: a root at 2 under a parent at 4 gives a local scale of 0.5, and 4 * 0.5 is 2 again.
    const Vector3 parentScale = ParentRectTransform()->LossyScale();

    const Rect area = ScreenRect();
    const Vector3 rootScale = root->GetTransform().LocalScale();
    Engine::RectTransform& rect = GetRectTransform();
    rect.SetAnchorMin(Vector2(0.5f));
    rect.SetAnchorMax(Vector2(0.5f));
    rect.SetPivot(Vector2(0.5f));
    rect.SetPosition({area.Centre(), 0});
    // The size is in canvas units: 2400 pixels at a factor of 2 are 1200.
    rect.SetSizeDelta(area.Size() / root->ScaleFactor());
    rect.SetRotation({});
    // A flat parent has no depth to undo; dividing by it would leave nothing of this one that can be drawn.
    rect.SetLocalScale(
        {Vector2(rootScale) / Vector2(parentScale), parentScale.z == 0 ? 1 : rootScale.z / parentScale.z});
}

void CameraViewportFitter::Describe(Reflect<CameraViewportFitter>& type) {
    type.Field("rectTransform", &CameraViewportFitter::rectTransform).Required();
    type.Field("canvas", &CameraViewportFitter::canvas).Required();
    type.Field("targetCamera", &CameraViewportFitter::targetCamera).Required();
}

void CameraViewportFitter::Refresh() {
    // The canvas may be seen through the very camera that is fitted, which must not measure by its last fit.
    targetCamera->viewport = {0, 0, 1, 1};
    // Fetched after the reset above, and used for all the corners.
    const Ref<Engine::Camera> camera = canvas->EventCamera();
    const Vector2 screen = Engine::Screen::Size();
    // Seeded empty and inside out, so that a rectangle off one side of the screen still reaches from that side.
    Vector2 min(1);
    Vector2 max(0);
    for (const Vector3& corner : rectTransform->WorldCorners()) {
        const Vector2 point = Engine::WorldToScreenPoint(corner, camera) / screen;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // On a screen 1920 wide, corners at 480 and 1440 are shares of 0.25 and 0.75, so the viewport
    // starts at 0.25 and is 0.5 wide.
    targetCamera->viewport = {min.x, min.y, max.x - min.x, max.y - min.y};
}

void CameraViewportFitter::OnStart() {
    // Refresh does not check its references, so all three must be set before it is called. It runs
    // once here; later changes to the rectangle or the screen need another call.
    if (rectTransform && targetCamera && canvas) return Refresh();
    SetEnabled(false);
}

void RectTransformFollower::Describe(Reflect<RectTransformFollower>& type) {
    type.Field("canvas", &RectTransformFollower::canvas);
    type.Field("rectTransform", &RectTransformFollower::rectTransform).Required();
    type.Field("followTransform", &RectTransformFollower::followTransform);
    type.Field("smoothing", &RectTransformFollower::smoothing);
    type.Field("displacement", &RectTransformFollower::displacement);
    type.Field("rectangle", &RectTransformFollower::rectangle);
    type.Field("sourceRectangle", &RectTransformFollower::sourceRectangle);
    type.Field("destinationRectangle", &RectTransformFollower::destinationRectangle);
}

void RectTransformFollower::OnFrame() {
    using namespace RectTransformExtensions;
    const Rect now = GetScreenRectangle(*rectTransform, canvas);
    const Rect destination = followTransform ? GetScreenRectangle(*followTransform, canvas) : rectangle;
    // Smoothing is the share of the distance left after a second, which makes the pace independent
    // of the frame rate. At 0.25, a frame of half a second leaves 0.5, and two of them leave 0.25,
    // the same as one of a full second. A value of 1 never moves.
    const float share = 1 - std::pow(smoothing, Engine::Time::Delta());
    const Vector2 distance = destination.Centre() - now.Centre();
    // The swapped axes push the start sideways from the line of travel, which bends the path: a
    // target 100 to the right shifts it vertically only. The push shrinks with the distance, so it
    // fades out on arrival.
    const Rect source = RectExtensions::Offset(now, Vector2(distance.y, distance.x) * displacement * share);
    SetScreenRectangle(*rectTransform, canvas, Helper::RectHelper::Lerp(source, destination, share));
}

}
