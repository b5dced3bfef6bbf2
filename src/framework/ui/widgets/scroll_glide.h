#pragma once

#include "engine/scene/time.h"
#include "framework/ui/widgets/scroll_rect.h"

namespace Zelvoran::Ui {

/// One frame of a scroll view's glide, in normalised positions.
struct ScrollGlide {
    Vector2 target;
    Vector2 next;
    /// The squared distance from `next` to `target`, and the squared distance that counts as there. Whether a distance
    /// equal to it has arrived is the caller's to say.
    float left = 0;
    float nearEnough = 0;

    /// Towards having the viewport's lower left corner on a point of the content. `smoothing` is the share of the
    /// distance left after a second, and `smallest` the least squared distance that counts as arrival.
    ScrollGlide(const ScrollRect& view, const Rect& content, Vector2 corner, float smoothing, float smallest) {
        Vector2 now = view.NormalisedPosition();
        const Vector2 travel = content.Size() - view.Viewport().GetRect().Size();
        for (const int axis : {0, 1}) {
            // Where the content fits, the position cannot change, and waiting for it would never end.
            if (travel[axis] < 1) now[axis] = 0;
            if (travel[axis] >= 1) target[axis] = Clamp01((corner[axis] - content.Min()[axis]) / travel[axis]);
        }
        next = Lerp(now, target, 1 - std::pow(smoothing, Engine::Time::Delta()));
        left = glm::dot(target - next, target - next);
        nearEnough = std::max(1 / (content.height * content.height), smallest);
    }
};

}
