#pragma once

#include "engine/ui/selectable.h"

namespace Engine {

/// A handle that shows, and can be dragged to set, a scroll view's position. It runs along its parent's longer side.
class ScrollBar : public Selectable, public IDragHandler {
public:
    static void Describe(Reflect<ScrollBar>& type);

    /// The player has moved it; 0 is the left or lower end.
    Event<float> Moved;

    /// `size` is the share of the track that the handle covers. At 1 there is nothing to scroll, and it is hidden.
    void Show(float position, float size);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    RectTransform& Track() const { return handle->ParentRect() ? *handle->ParentRect() : GetRectTransform(); }
    int Axis() const;
    /// As a fraction of the track.
    std::optional<float> PlaceOf(const PointerEvent& event) const;

    Ref<RectTransform> handle;
    /// From the handle's start to where it was grabbed.
    float grip = 0;
};

}
