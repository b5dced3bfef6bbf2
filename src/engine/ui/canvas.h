#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// The surface that the graphics below it are drawn on, in hierarchy order. A disabled one hides them.
/// A nested canvas takes everything but its sorting from the root.
class Canvas : public UiComponent {
public:
    /// On an overlay, world units are screen pixels. `Camera` without a camera is an overlay.
    enum class Mode { Overlay, Camera, World };

    static void Describe(Reflect<Canvas>& type);
    /// Brings every canvas, layout and mesh up to date, as happens before each draw. Harmless during that update.
    static void UpdateAll();
    /// The nearest enabled canvas on the object or above it.
    static Ref<Canvas> Above(const GameObject& object);

    Mode GetMode() const;
    void SetMode(Mode value);
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(const Ref<Camera>& value);
    /// How far before its camera it stands.
    void SetPlaneDistance(float value) { planeDistance = value; }
    /// The camera for conversions between its world and the screen: none on an overlay, and the main one for a canvas
    /// in the world that names none.
    Ref<Camera> EventCamera() const;

    Canvas& RootCanvas() const;
    bool IsRootCanvas() const { return &RootCanvas() == this; }
    /// The part of the screen that it covers.
    Rect PixelRect() const;
    /// Pixels to a unit.
    float ScaleFactor() const { return RootCanvas().scaleFactor; }
    void SetScaleFactor(float value);
    float ReferencePixelsPerUnit() const { return RootCanvas().referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value);

    /// Lets a nested canvas be sorted by its own order, free of the clipping above it.
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    /// Higher is in front; of equals, the one enabled later.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool IsSortedOnItsOwn() const { return overrideSorting || IsRootCanvas(); }

    /// Gives a root canvas that is not in the world the size of the screen.
    void FitToScreen();

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    void NotifyDescendants();

    Mode mode = Mode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 10;
    float scaleFactor = 1;
    float referencePixelsPerUnit = 100;
    bool overrideSorting = false;
    int sortingOrder = 0;
};
DESCRIBE_ENUM(Canvas::Mode, Overlay, Camera, World)

}
