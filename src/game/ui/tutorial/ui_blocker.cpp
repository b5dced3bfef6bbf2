/*
 * Covers a canvas with four bands round an open rectangle, or with one band over the whole of it.
 * A Show call first parents the blocker to the canvas and takes on its size, then lays out the
 * bands, and activates the object last. That order matters because the layout and the conversion
 * of a target rectangle both read the blocker's own transform. Hide switches the object off and
 * takes it out of the canvas.
 */
#include "game/ui/tutorial/ui_blocker.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(Game::UIBlocker);

namespace Game {

namespace {

// The values index `blockers`, so the list in the data must hold the bands in this order.
enum Band { Below, Above, Left, Right };

void Place(Engine::RectTransform& band, Vector2 position, Vector2 size) {
    band.SetLocalScale(Vector3(1));
    band.SetAnchoredPosition(position);
    band.SetSizeDelta(size);
}

}

void UIBlocker::Describe(Reflect<UIBlocker>& type) {
    type.Field("blockers", &UIBlocker::blockers).Required();
    type.Field("hand", &UIBlocker::hand).Required();
}

void UIBlocker::AttachTo(Engine::Canvas& parent) {
    Engine::RectTransform& own = *GetComponent<Engine::RectTransform>();
    own.SetParent(&parent.GetTransform(), false);
    own.SetLocalScale(Vector3(1));
    own.SetAnchoredPosition({});
    own.SetSizeDelta(parent.GetRectTransform().GetRect().Size());
}

void UIBlocker::Show(Engine::Canvas& parent, const Rect& screenRect, Vector2 handPosition, float handRotation) {
    AttachTo(parent);
    BlockScreenRect(screenRect);
    hand->SetAnchoredPosition(handPosition);
    hand->SetLocalEulerAngles({0, 0, handRotation});
    GetGameObject().SetActive(true);
}

void UIBlocker::Show(Engine::RectTransform& rect) {
    const Ref<Engine::Canvas> canvas = Engine::Canvas::Above(rect.GetGameObject());
    // Thrown before anything is attached, so a failed call leaves the blocker as it was.
    if (!canvas) throw InvalidOperationError("The blocker's rectangle is on no canvas: " + rect.GetGameObject().Path());
    AttachTo(*canvas);
    BlockScreenRect(GetScreenRectangle(rect));
    GetGameObject().SetActive(true);
}

void UIBlocker::Show(Engine::Canvas& canvas) {
    AttachTo(canvas);
    Place(*blockers.at(Below), {}, canvas.GetRectTransform().GetRect().Size());
    GetGameObject().SetActive(true);
}

void UIBlocker::Hide() {
    GetGameObject().SetActive(false);
    GetGameObject().SetParent(nullptr);
}

// For a blocker of 1000 by 600 and a rectangle at (100, 200) of 300 by 150, the band below is 200
// high, the one above starts at y 350 and is 250 high, the left one is 100 wide, and the right one
// starts at x 400 and is 600 wide.
void UIBlocker::BlockScreenRect(const Rect& screenRect) {
    const Vector2 size = GetComponent<Engine::RectTransform>()->GetRect().Size();
    const float x = screenRect.x, y = screenRect.y, w = screenRect.width, h = screenRect.height;
    Place(*blockers.at(Below), {0, 0}, {size.x, y});
    Place(*blockers.at(Above), {0, y + h}, {size.x, size.y - (y + h)});
    Place(*blockers.at(Left), {0, y}, {x, h});
    Place(*blockers.at(Right), {x + w, y}, {size.x - (x + w), h});
}

Rect UIBlocker::GetScreenRectangle(const Engine::RectTransform& rect, const Ref<Engine::Canvas>& /*canvas*/) const {
    const Engine::RectTransform& own = *GetComponent<Engine::RectTransform>();
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    // The bounds start inside out, so the first corner replaces both.
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    // Top left, top right and bottom right: three corners bound a rectangle that is not turned.
    for (const size_t corner : {1, 2, 3}) {
        const Vector2 screen = Engine::WorldToScreenPoint(corners.at(corner), {});
        const Vector2 local = own.ScreenToLocalPoint(screen).value_or(screen);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}
