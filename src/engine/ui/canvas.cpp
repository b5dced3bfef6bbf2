/*
 * Resolves a canvas's settings through its root and keeps a root canvas's rectangle and pose
 * matched to the screen or its camera. Mode, camera, scale factor and pixel density are read from
 * the outermost canvas, while the setters write to the canvas they are called on. A new mode,
 * camera or scale refits the rectangle, and a change of scale, pixel density, parent or enabled
 * state is announced to the components below.
 */
#include "engine/ui/canvas.h"

#include "base/reflection.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/rebuild_queue.h"

namespace Engine {

REGISTER_TYPE(Engine::Canvas);

void Canvas::Describe(Reflect<Canvas>& type) {
    type.Field("mode", &Canvas::mode);
    type.Field("camera", &Canvas::camera);
    type.Field("planeDistance", &Canvas::planeDistance);
    type.Field("scaleFactor", &Canvas::scaleFactor);
    type.Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
    type.Field("overrideSorting", &Canvas::overrideSorting);
    type.Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::UpdateAll() { Slot<RebuildQueue>().UpdateAll(); }

Ref<Canvas> Canvas::Above(const GameObject& object) {
    for (const GameObject* holder = &object; holder; holder = holder->Parent().Get()) {
        if (Ref<Canvas> canvas = holder->GetComponent<Canvas>(); canvas && canvas->Enabled()) return canvas;
    }
    return {};
}

Canvas::Mode Canvas::GetMode() const { return RootCanvas().mode; }

void Canvas::SetMode(Mode value) {
    if (Assign(mode, value)) FitToScreen();
}

Ref<Camera> Canvas::WorldCamera() const { return RootCanvas().camera; }

void Canvas::SetWorldCamera(const Ref<Camera>& value) {
    if (Assign(camera, value)) FitToScreen();
}

Ref<Camera> Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    if (root.mode == Mode::Overlay) return {};
    return root.camera || root.mode == Mode::Camera ? root.camera : Camera::Main();
}

// Climbs to the top without stopping at the first match, so the outermost canvas wins. Disabled
// canvases count here, unlike in Above. The search starts from this object's own canvas, so there
// is a result even without a parent.
Canvas& Canvas::RootCanvas() const {
    Ref<Canvas> root = GetComponent<Canvas>();
    for (const GameObject* holder = GetGameObject().Parent().Get(); holder; holder = holder->Parent().Get()) {
        if (const Ref<Canvas> canvas = holder->GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

Rect Canvas::PixelRect() const {
    const Ref<Camera> view = EventCamera();
    return view ? view->PixelRect() : Rect::FromCorners({}, Screen::Size());
}

void Canvas::SetScaleFactor(float value) {
    // Negating the comparison also refuses NaN, which a plain test for value <= 0 would let
    // through. FitToScreen divides by this factor.
    if (!(value > 0) || !std::isfinite(value) || !Assign(scaleFactor, value)) return;
    FitToScreen();
    NotifyDescendants();
}

void Canvas::SetReferencePixelsPerUnit(float value) {
    if (Assign(referencePixelsPerUnit, value)) NotifyDescendants();
}

void Canvas::FitToScreen() {
    if (mode == Mode::World || !IsRootCanvas()) return;
    const Vector2 pixels = PixelRect().Size();
    RectTransform& rect = GetRectTransform();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(pixels / scaleFactor);

    // The pose for an overlay, where a world unit is a pixel. For 1080 by 1920 pixels and a scale
    // factor of 2, the rectangle is 540 by 960 units, scaled by 2 and centred on (540, 960).
    Vector3 position(pixels / 2.0f, 0);
    Quaternion rotation;
    Vector3 scale(scaleFactor);
    if (const Ref<Camera> view = EventCamera()) {
        position = view->GetTransform().Position() + view->GetTransform().Forward() * planeDistance;
        rotation = view->GetTransform().Rotation();
        // View height over pixel height is the world size of one pixel: 10 units over 1000 pixels
        // multiply the scale by 0.01.
        scale *= view->ViewHeightAt(planeDistance) / pixels.y;
    }
    // A pose that is set again counts as moved, and would have the whole canvas batched again.
    if (rect.LocalScale() != scale) rect.SetLocalScale(scale);
    if (rect.Rotation() != rotation) rect.SetRotation(rotation);
    if (rect.Position() != position) rect.SetPosition(position);
}

void Canvas::OnEnable() {
    Slot<RebuildQueue>();
    Slot<CanvasStack>().Add(*this);
    FitToScreen();
    NotifyDescendants();
}

void Canvas::OnDisable() {
    Slot<CanvasStack>().Remove(*this);
    NotifyDescendants();
}

void Canvas::OnParentChanged() {
    FitToScreen();
    NotifyDescendants();
}

void Canvas::NotifyDescendants() { GetGameObject().Notify(&Component::OnCanvasHierarchyChanged, true); }

}
