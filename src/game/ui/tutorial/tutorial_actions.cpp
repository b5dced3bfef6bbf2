/*
 * Holds the single steps a tutorial is built from, each an action whose `Execute` works on the
 * controller it is given. The focus actions share one `Execute`, which calls `Find` to settle the
 * button and its canvas, `Adjust` to correct the area, and then puts up the blocker with the hand.
 * The others open panels, steer the camera, place the arrow or reset the save. Menus are looked up
 * when the step runs, so a menu has to exist before a step that focuses on its button.
 */
#include "game/ui/tutorial/tutorial_actions.h"

#include "base/reflection.h"
#include "engine/input/screen.h"
#include "engine/scene/logger.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "framework/ui/binding/rect_transform_extensions.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "game/ui/camera/drag_camera_controller.h"
#include "game/ui/menus/station_menus.h"
#include "game/ui/menus/upgrade_cell.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "game/ui/tutorial/ui_blocker.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::TutorialActionDisableUIBlocker);
REGISTER_TYPE(Game::TutorialActionFocusOnButton);
REGISTER_TYPE(Game::TutorialActionFocusOnAreaButton);
REGISTER_TYPE(Game::TutorialActionFocusOnCloseButton);
REGISTER_TYPE(Game::TutorialActionFocusOnUpgradeButton);
REGISTER_TYPE(Game::TutorialActionOpenBuildingMenu);
REGISTER_TYPE(Game::TutorialActionOpenManagementMenu);
REGISTER_TYPE(Game::TutorialActionPanCamera);
REGISTER_TYPE(Game::TutorialActionPanCameraAndSetFocus);
REGISTER_TYPE(Game::TutorialActionResetUpgrades);
REGISTER_TYPE(Game::TutorialActionSetArrowLocation);
REGISTER_TYPE(Game::TutorialActionSetCameraFocus);

namespace Game {

namespace {

// Shared by both panning actions, so they take the same time.
constexpr float panSeconds = 1;
constexpr float keepZoom = -1;
/// The hand's finger is a little inside the lower left corner of the button, and points up and to the right.
constexpr Vector2 handInset{5, 5};
constexpr float handRotation = -45;

Ref<Engine::Canvas> CanvasOf(const Engine::Component& component) {
    return Engine::Canvas::Above(component.GetGameObject());
}

}

// The counterpart of the focus actions, which put the blocker up and do not take it down
// themselves.
void TutorialActionDisableUIBlocker::Execute(TutorialController& controller) { controller.HideBlocker(); }

void TutorialActionFocusOnButton::Describe(Reflect<TutorialActionFocusOnButton>& type) {
    type.Field("focusOn", &TutorialActionFocusOnButton::focusOn);
    type.Field("canvas", &TutorialActionFocusOnButton::canvas);
}

void TutorialActionFocusOnButton::Execute(TutorialController& controller) {
    // The subclasses look up their button here, at the last moment, because the cells of a menu
    // may not exist when the tutorial is authored.
    Find();
    // Without a button or a canvas the step shows nothing, and the tutorial is not stopped by an
    // error.
    if (!focusOn || !canvas) return;
    const float scale = canvas->ScaleFactor();
    const Rect screen = Ui::RectTransformExtensions::GetScreenRectangle(focusOn->GetRectTransform(), canvas);
    // The screen rectangle is in pixels and the blocker wants canvas units. At a scale of 2, a
    // button at (200, 100) of 300 by 80 becomes (100, 50) of 150 by 40, and the hand is placed at
    // (105, 55).
    const Rect rect = Adjust({screen.x / scale, screen.y / scale, screen.width / scale, screen.height / scale});
    controller.ShowBlocker(*canvas, rect, rect.Min() + handInset, handRotation);
}

void TutorialActionFocusOnAreaButton::Describe(Reflect<TutorialActionFocusOnAreaButton>& type) {
    type.Field("focusUIOn", &TutorialActionFocusOnAreaButton::focusUIOn);
}

void TutorialActionFocusOnAreaButton::Find() {
    const Ref<ManagementMenu> menu = Engine::FindComponent<ManagementMenu>();
    if (!menu) return;
    // The canvas is replaced only when one is found above the menu; otherwise the one set before
    // stays in use.
    if (const Ref<Engine::Canvas> found = CanvasOf(*menu)) canvas = found;
    for (const Ref<ActivityItemCell>& cell : menu->GetComponentsInChildren<ActivityItemCell>()) {
        // The cell's id is text, so it has to be spelled exactly like the enumerator. The first
        // match wins, and without one `focusOn` keeps what it held.
        if (cell->UpgradeId() == EnumName(focusUIOn)) {
            focusOn = &cell->BuyButton();
            return;
        }
    }
}

Rect TutorialActionFocusOnAreaButton::Adjust(const Rect& rect) const {
    // Brought to canvas units like the rectangle it is compared with: a screen 1920 pixels high at
    // a scale of 2 gives 960. Only the lower edge is tested, so a button whose top alone is cut
    // off still counts as in view.
    const float height = static_cast<float>(Engine::Screen::Height()) / canvas->ScaleFactor();
    if (rect.y >= 0 && rect.y <= height) return rect;
    // Scrolled out of view: point at the first place of the list instead.
    const Ref<Engine::VerticalLayoutGroup> group = focusOn->GetComponentInParent<Engine::VerticalLayoutGroup>();
    // Both parents are used unchecked below, so a button that can scroll out of view needs a
    // vertical layout group and a layout element above it.
    const Ref<Engine::LayoutElement> element = focusOn->GetComponentInParent<Engine::LayoutElement>();
    Rect adjusted = rect;
    adjusted.x += static_cast<float>(group->GetPadding().left);
    adjusted.y += group->GetRectTransform().GetRect().height - static_cast<float>(group->GetPadding().top) -
                  group->Spacing() - element->PreferredHeight();
    return adjusted;
}

void TutorialActionFocusOnCloseButton::Find() {
    const Ref<GameMenu> menu = Engine::FindComponent<GameMenu>();
    if (!menu) return;
    if (const Ref<Engine::Canvas> found = CanvasOf(*menu)) canvas = found;
    // Takes the first button that the search meets in the menu, so the close button has to come
    // before all others in the hierarchy.
    if (const Ref<Engine::Button> button = menu->GetComponentInChildren<Engine::Button>()) focusOn = button;
}

void TutorialActionFocusOnUpgradeButton::Describe(Reflect<TutorialActionFocusOnUpgradeButton>& type) {
    type.Field("focusUIOn", &TutorialActionFocusOnUpgradeButton::focusUIOn);
}

void TutorialActionFocusOnUpgradeButton::Find() {
    const Ref<GameMenu> menu = Engine::FindComponent<GameMenu>();
    if (!menu) return;
    if (const Ref<Engine::Canvas> found = CanvasOf(*menu)) canvas = found;
    for (const Ref<UpgradeCell>& cell : menu->GetComponentsInChildren<UpgradeCell>()) {
        // Compares the kind of upgrade itself and not a name, and stops at the first match. Where
        // several rows share a kind, the hand points at the first one found.
        if (cell->GetIdleUpgrade() == focusUIOn) {
            focusOn = &cell->BuyButton();
            return;
        }
    }
}

void TutorialActionOpenBuildingMenu::Describe(Reflect<TutorialActionOpenBuildingMenu>& type) {
    type.Field("openMenu", &TutorialActionOpenBuildingMenu::openMenu);
}

void TutorialActionOpenBuildingMenu::Execute(TutorialController& controller) {
    controller.GameManager().OpenPanel(openMenu);
}

void TutorialActionOpenManagementMenu::Execute(TutorialController& controller) {
    // The panel is fixed here by name, unlike `TutorialActionOpenBuildingMenu`, which takes it
    // from its field. The text has to match the name the game manager knows.
    controller.GameManager().OpenPanel("Management");
}

void TutorialActionPanCamera::Describe(Reflect<TutorialActionPanCamera>& type) {
    type.Field("panCameraToTarget", &TutorialActionPanCamera::panCameraToTarget);
}

// A pan without a target is a content mistake: it is logged and the step goes on, rather than holding the tutorial up.
void TutorialActionPanCamera::Execute(TutorialController& controller) {
    if (!panCameraToTarget) {
        Engine::Slot<Engine::Logger>().Log(Engine::LogType::Error,
                                           "A camera pan of the tutorial has no target; it is skipped");
        return;
    }
    // A single pan: unlike the two focus actions below, it does not ask the camera to follow the
    // target.
    controller.CameraController()->PanToTarget(*panCameraToTarget, panSeconds, keepZoom, {});
}

void TutorialActionPanCameraAndSetFocus::Describe(Reflect<TutorialActionPanCameraAndSetFocus>& type) {
    type.Field("panAndFocusCamera", &TutorialActionPanCameraAndSetFocus::panAndFocusCamera);
}

void TutorialActionPanCameraAndSetFocus::Execute(TutorialController& controller) {
    // A missing target has a meaning here: it ends the following. `TutorialActionPanCamera` treats
    // the same case as an error.
    if (panAndFocusCamera) {
        controller.CameraController()->FollowTransform(panAndFocusCamera, panSeconds, true);
    } else {
        controller.CameraController()->StopFollowing();
    }
}

void TutorialActionResetUpgrades::Execute(TutorialController& controller) {
    Zelvoran::SaveGameManager& save = controller.SaveGameManager();
    // No filter is passed, so despite the name of the action nothing here limits the deletion to
    // upgrades.
    save.DeleteAll();
    save.Save();
    // Comes last, so that the game takes up its data after the deletion. Refreshed earlier, it
    // would still work from the old progress.
    controller.GameManager().RefreshData();
}

void TutorialActionSetArrowLocation::Describe(Reflect<TutorialActionSetArrowLocation>& type) {
    type.Field("showArrowLocation", &TutorialActionSetArrowLocation::showArrowLocation);
}

void TutorialActionSetArrowLocation::Execute(TutorialController& controller) {
    // The field is handed on as it is, set or not; the controller decides what an empty one means.
    controller.ShowWorld3DArrow(showArrowLocation);
}

void TutorialActionSetCameraFocus::Describe(Reflect<TutorialActionSetCameraFocus>& type) {
    type.Field("focusCamera", &TutorialActionSetCameraFocus::focusCamera);
}

void TutorialActionSetCameraFocus::Execute(TutorialController& controller) {
    if (focusCamera) {
        // No duration is passed, in contrast to `TutorialActionPanCameraAndSetFocus`, which gives
        // the camera `panSeconds` to get there.
        controller.CameraController()->FollowTransform(focusCamera, false);
    } else {
        controller.CameraController()->StopFollowing();
    }
}

}
