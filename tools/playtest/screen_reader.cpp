/*
 * Judges from the live scene which texts can be seen and where a finger can land, testing each
 * object at a single point. VisibleTexts builds a list from back to front, from which solid
 * pictures remove the texts under them. IsReachable asks the event system, and after it physics,
 * what a touch at an item's point would hit. Candidates gathers texts and paths for Locate, which
 * takes the first that can be reached. Points are read after Canvas::UpdateAll, which the listing
 * functions and Reach call first, while IsReachable leaves that to its caller.
 */
#include "screen_reader.h"

#include <algorithm>

#include "arguments.h"
#include "base/text.h"
#include "base/utf8.h"
#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/text/markup.h"
#include "engine/text/text_graphic.h"
#include "engine/text/world_label.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/selectable.h"

namespace Playtest::ScreenReader {

using namespace Engine;

namespace {

constexpr float faintestAlpha = 0.05f;
constexpr float solidAlpha = 0.95f;

bool IsOnScreen(Vector2 point) { return Rect::FromCorners({}, Screen::Size()).Contains(point); }

// A point behind the camera can still have x and y within the screen, so z must be positive as
// well. Without a camera there is no point.
std::optional<Vector2> Project(Vector3 world, const Ref<Camera>& camera) {
    if (!camera) return std::nullopt;
    const Vector3 point = camera->WorldToScreenPoint(world);
    return point.z > 0 && IsOnScreen(point) ? std::optional<Vector2>(point) : std::nullopt;
}

/// Nothing when the object's middle is off the screen.
std::optional<Vector2> PointOf(const GameObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    const Ref<Canvas> canvas = Canvas::Above(object);
    // Whatever lacks a rectangle or a canvas is taken as a thing in the world. The middle of its
    // collider is preferred to its position, as TappableAt can only hit colliders.
    if (!rect || !canvas) {
        const Ref<Collider> collider = object.GetComponentInChildren<Collider>();
        return Project(collider ? collider->WorldCentre() : object.GetTransform().Position(), Camera::Main());
    }
    const Vector3 middle = rect->TransformPoint({rect->GetRect().Centre(), 0});
    // With an event camera, or in the world, the middle is a world position and has to be
    // projected. On other canvases it is used as screen pixels.
    if (canvas->EventCamera() || canvas->GetMode() == Canvas::Mode::World)
        return Project(middle, canvas->EventCamera());
    return IsOnScreen(middle) ? std::optional<Vector2>(middle) : std::nullopt;
}

std::string AsItReads(const std::string& text) {
    std::string plain;
    for (const StyledCharacter& character : ParseMarkup(text, FontStyles::Normal, true, true)) {
        // Sprites are skipped before spaces are looked at, so "Cost" and "5" with a sprite between
        // two spaces read "Cost 5", with a single space.
        if (character.sprite) continue;
        if (!IsWhiteSpace(character.code)) {
            AppendCodePoint(plain, character.code);
        } else if (!plain.ends_with(' ')) {
            plain += ' ';
        }
    }
    return Trim(plain);
}

float AlphaOf(const PlacedGraphic& placed) {
    return placed.alpha * placed.graphic->GetColour().a * placed.graphic->GetCanvasRenderer().Alpha();
}

bool Covers(const PlacedGraphic& placed, const Canvas& canvas, Vector2 point) {
    const Ref<Camera> camera = canvas.EventCamera();
    const RectTransform& rect = placed.graphic->GetRectTransform();
    // Flattened to nothing on either axis, a graphic covers no point: a text scaled to zero is not
    // listed, and such a picture hides nothing.
    if (rect.LossyScale().x * rect.LossyScale().y == 0) return false;
    if (!placed.clip) return rect.ScreenBounds(camera).Contains(point);
    // The clip is in the root canvas's own coordinates, so the point is converted before it is
    // tested. When that fails, the graphic does not count as covering it.
    const std::optional<Vector2> onCanvas = canvas.RootCanvas().GetRectTransform().ScreenToLocalPoint(point, camera);
    return onCanvas && placed.clip->Contains(*onCanvas) && rect.ScreenBounds(camera).Contains(point);
}

/// Ornaments, which have holes, are told from panels by letting touches through.
bool IsSolid(const PlacedGraphic& placed) {
    return placed.graphic->RaycastTarget() && !placed.graphic.As<HitArea>() && AlphaOf(placed) >= solidAlpha;
}

void AddText(std::vector<Item>& texts, const std::string& text, GameObject& object, Vector2 point) {
    std::string name = AsItReads(text);
    if (!name.empty()) texts.push_back({std::move(name), object, point});
}

// Relies on graphics coming from back to front: a solid picture removes only texts already in the
// list, which may be from earlier canvases or the world, and those added later stay.
void ReadCanvas(const Canvas& canvas, std::vector<Item>& texts) {
    std::vector<PlacedGraphic> graphics;
    CollectGraphics(canvas, graphics);
    for (const PlacedGraphic& placed : graphics) {
        if (const Ref<TextGraphic> label = placed.graphic.As<TextGraphic>()) {
            const std::optional<Vector2> point = PointOf(label->GetGameObject());
            // Testing the text against its own middle drops it when the clip cuts that point off,
            // as in a scrolled list.
            if (point && AlphaOf(placed) >= faintestAlpha && Covers(placed, canvas, *point)) {
                AddText(texts, label->Text(), label->GetGameObject(), *point);
            }
        } else if (IsSolid(placed)) {
            std::erase_if(texts, [&](const Item& text) { return Covers(placed, canvas, text.point); });
        }
    }
}

Ref<GameObject> UiAt(Vector2 point) {
    const Ref<EventSystem> events = EventSystem::Current();
    const std::vector<UiHit> hits = events ? events->RaycastAll(point) : std::vector<UiHit>();
    return hits.empty() ? nullptr : hits.front().object;
}

Ref<GameObject> TappableAt(Vector2 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), infinity, LayerMask::Of(Layers::tappable));
    return hit ? Ref<GameObject>(hit->transform->GetGameObject()) : nullptr;
}

Ref<GameObject> ObjectAt(Vector2 point) {
    const Ref<GameObject> ui = UiAt(point);
    return ui ? ui : TappableAt(point);
}

Ref<GameObject> ControlOf(const Ref<GameObject>& object) {
    const Ref<GameObject> control = FindHandler<IPointerDownHandler>(object);
    return control ? control : FindHandler<IPointerClickHandler>(object);
}

}

bool IsReachable(const Item& item) {
    const Ref<Canvas> canvas = Canvas::Above(*item.object);
    const Ref<GameObject> ui = UiAt(item.point);
    // A hit on the interface decides the matter, so the world is not asked. The control is checked
    // for null because two objects without one would compare equal.
    if (ui) return ui->IsChildOf(*item.object) || (ControlOf(ui) && ControlOf(ui) == ControlOf(item.object));
    // No interface was hit, so an item on a screen canvas can't be reached. One on a canvas in the
    // world still can, through what is behind it.
    if (canvas && canvas->GetMode() != Canvas::Mode::World) return false;

    const Ref<GameObject> tapped = TappableAt(item.point);
    const bool isSign = canvas || item.object->GetComponent<WorldLabel>();
    return tapped && (isSign || tapped->IsChildOf(*item.object));
}

namespace {

std::optional<Vector2> ParsePoint(const std::string& text) {
    const std::vector<std::string> words = Split(text, " ");
    // "540 960" is a point, while "Level 2" is not, as "Level" is no number, and goes on to be
    // looked up as a text or path.
    if (words.size() != 2 || !ToNumber(words[0]) || !ToNumber(words[1])) return std::nullopt;
    return Vector2(*ToNumber(words[0]), *ToNumber(words[1]));
}

/// The best first: whole texts, then paths, then texts that only contain it.
std::vector<Item> Candidates(const std::string& target) {
    std::vector<Item> whole, partial;
    // This also updates the canvases, which PointOf needs below.
    const std::vector<Item> texts = VisibleTexts();
    for (const Item& text : texts) {
        if (text.name.find(target) != std::string::npos) (text.name == target ? whole : partial).push_back(text);
    }
    for (const Ref<Transform>& transform : FindComponents<Transform>()) {
        GameObject& object = transform->GetGameObject();
        // The added slashes keep names whole: "Shop/Buy" finds "Canvas/Shop/Buy" but not
        // "Canvas/MyShop/Buy".
        if (!target.ends_with(object.Name()) || !("/" + object.Path()).ends_with("/" + target)) continue;
        if (const std::optional<Vector2> point = PointOf(object)) whole.push_back({object.Path(), object, *point});
    }
    // Partial matches count only when nothing matched whole, so a blocked "Play" is not replaced
    // by a visible "Play again".
    return whole.empty() ? partial : whole;
}

}

std::vector<Item> VisibleTexts() {
    Canvas::UpdateAll();
    std::vector<Item> texts;
    // World labels go in first, so that solid pictures on the canvases can remove them.
    for (const Ref<WorldLabel>& label : FindComponents<WorldLabel>()) {
        const std::optional<Vector2> point = Project(label->GetTransform().Position(), Camera::Main());
        if (point && label->Enabled() && label->GetColour().a >= faintestAlpha) {
            AddText(texts, label->Text(), label->GetGameObject(), *point);
        }
    }
    for (const Ref<Canvas>& canvas : Slot<CanvasStack>().InDrawingOrder()) ReadCanvas(*canvas, texts);
    return texts;
}

std::vector<Item> TappableTargets() {
    std::vector<Item> targets = TappableOnScreen();
    std::erase_if(targets, [](const Item& target) { return !IsReachable(target); });
    for (Item& target : targets) target.name = target.object->Path();
    return targets;
}

std::vector<Item> TappableOnScreen() {
    Canvas::UpdateAll();
    std::vector<Item> targets;
    for (const Ref<Transform>& transform : FindComponents<Transform>()) {
        GameObject& object = transform->GetGameObject();
        const Ref<Selectable> control = object.GetComponent<Selectable>();
        // A Selectable decides alone: when it is not interactable, the object is left out even if
        // it has a pointer handler or a tappable collider.
        const bool takesTaps = control ? control->IsInteractable()
                                       : object.GetComponent<IPointerDownHandler>() ||
                                             object.GetComponent<IPointerClickHandler>() ||
                                             (object.Layer() == Layers::tappable && object.GetComponent<Collider>());
        const std::optional<Vector2> point = takesTaps ? PointOf(object) : std::nullopt;
        if (point) targets.push_back({{}, object, *point});
    }
    return targets;
}

std::optional<Vector2> Reach(GameObject& object) {
    Canvas::UpdateAll();
    const std::optional<Vector2> point = PointOf(object);
    if (!point || !IsReachable({object.Path(), object, *point})) return std::nullopt;
    return point;
}

std::optional<Vector2> ReachText(const std::string& text) {
    for (const Item& item : VisibleTexts()) {
        // Goes on past a blocked match, so of two equal texts the one that can be reached is
        // found.
        if (item.name == text && IsReachable(item)) return item.point;
    }
    return std::nullopt;
}

Vector2 Locate(const std::string& target) {
    if (const std::optional<Vector2> point = ParsePoint(target)) {
        if (!IsOnScreen(*point)) throw ScriptError(target + " is off the screen");
        return *point;
    }
    const std::vector<Item> candidates = Candidates(target);
    if (candidates.empty()) throw ScriptError("there is no \"" + target + "\" on the screen");
    const auto reachable = std::ranges::find_if(candidates, IsReachable);
    if (reachable != candidates.end()) return reachable->point;

    // No candidate can be reached, so the message names what is hit at the point of the best one.
    const Ref<GameObject> hit = ObjectAt(candidates.front().point);
    throw ScriptError("a finger on \"" + target + "\" hits " + (hit ? hit->Path() : "nothing"));
}

}
