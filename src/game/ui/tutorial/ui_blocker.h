#pragma once

#include <array>

#include "base/rect.h"
#include "game/prelude.h"

namespace Engine {
class Canvas;
class RectTransform;
}

namespace Game {

/// Four bands that take every touch but those in one rectangle of a canvas, and a hand that points into it.
/// The bands are below, above, left and right of the rectangle, each anchored at the lower left of the blocker.
class UIBlocker : public Engine::Component {
public:
    static void Describe(Reflect<UIBlocker>& type);

    /// The rectangle is in the canvas's units from its lower left; the hand's rotation is in degrees.
    void Show(Engine::Canvas& parent, const Rect& screenRect, Vector2 handPosition, float handRotation);
    /// Leaves open the rectangle of `rect`, in the canvas that holds it. The hand stays where it was.
    void Show(Engine::RectTransform& rect);
    /// Blocks the whole canvas with the lowest band; the others keep their last place.
    void Show(Engine::Canvas& canvas);
    void Hide();

    /// `screenRect` is in the blocker's own units, from its lower left.
    void BlockScreenRect(const Rect& screenRect);
    /// Where `rect` is in the blocker's own units. The canvas is not needed.
    Rect GetScreenRectangle(const Engine::RectTransform& rect, const Ref<Engine::Canvas>& canvas = {}) const;

    const std::array<Ref<Engine::RectTransform>, 4>& Blockers() const { return blockers; }
    const Ref<Engine::RectTransform>& Hand() const { return hand; }

private:
    /// Covers `parent` exactly, in front of what it holds.
    void AttachTo(Engine::Canvas& parent);

    std::array<Ref<Engine::RectTransform>, 4> blockers;
    Ref<Engine::RectTransform> hand;
};

}
