/*
 * Sets the size of the fitters' own rectangles. The aspect fitter derives one side from the other,
 * or both from the parent, while the content fitter takes the minimum or preferred size that
 * `Layout` reports for one axis at a time.
 */
#include "engine/ui/fitters.h"

#include "base/reflection.h"

namespace Engine {

REGISTER_TYPE(Engine::AspectRatioFitter);
REGISTER_TYPE(Engine::ContentSizeFitter);

void AspectRatioFitter::Describe(Reflect<AspectRatioFitter>& type) {
    type.Field("aspectMode", &AspectRatioFitter::aspectMode);
    type.Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::Fit() {
    // The negated comparison also turns away NaN. The exchange stands last so that an earlier
    // refusal does not leave the flag set, which would block every later fit.
    if (!IsActiveAndEnabled() || !(aspectRatio > 0) || std::exchange(isFitting, true)) return;
    RectTransform& rect = GetRectTransform();
    if (aspectMode == AspectMode::WidthControlsHeight) {
        rect.SetSize(1, rect.GetRect().width / aspectRatio);
    } else if (aspectMode == AspectMode::HeightControlsWidth) {
        rect.SetSize(0, rect.GetRect().height * aspectRatio);
    } else if (aspectMode != AspectMode::None && rect.ParentRect()) {
        // Stretched over the parent, so that every change of that arrives here as a change of size.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetAnchoredPosition({});
        const Vector2 room = rect.ParentRect()->GetRect().Size();
        // With a parent of 400 by 200 and a ratio of 1, fitting takes the height and a delta of
        // (-200, 0), giving 200 by 200. Enveloping takes the width and (0, 200), giving 400 by
        // 400.
        const bool takesHeight = (room.y * aspectRatio < room.x) == (aspectMode == AspectMode::FitInParent);
        rect.SetSizeDelta(takesHeight ? Vector2(room.y * aspectRatio - room.x, 0)
                                      : Vector2(0, room.x / aspectRatio - room.y));
    }
    isFitting = false;
}

void ContentSizeFitter::Describe(Reflect<ContentSizeFitter>& type) {
    type.Field("horizontal", &ContentSizeFitter::horizontal);
    type.Field("vertical", &ContentSizeFitter::vertical);
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    RectTransform& rect = GetRectTransform();
    // Unconstrained matches neither test, so that axis keeps its size.
    if (mode == FitMode::MinSize) rect.SetSize(axis, Layout::MinSize(rect, axis));
    if (mode == FitMode::PreferredSize) rect.SetSize(axis, Layout::PreferredSize(rect, axis));
}

}
