/*
 * Makes menus from a table of templates on first request, keeps them by id, and moves them in and
 * out with one coroutine. Opening and closing swap the current menu first and then start the
 * slide, so the current menu is already the new one while the old one is still leaving. The slide
 * calls the menus' hooks in a fixed order and holds a flag that makes other open and close
 * requests return at once. Closing also gives the world its input back, and the back key goes
 * through the menu's own close.
 */
#include "game/ui/menus/game_menu_controller.h"

#include "base/reflection.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/menus/game_menu.h"
#include "game/ui/popups/video_reward_popup.h"
#include "game/world/buildings/building.h"
#include "game/world/powerups/ad_power_up_button.h"
#include "template/idle/idle_template_game_manager.h"

namespace Game {
namespace {

// Changes the height alone and keeps the horizontal place. An empty menu is skipped, so the slide
// can pass either side unchecked.
void PlaceAt(const Ref<GameMenu>& menu, float y) {
    if (!menu) return;
    Engine::RectTransform& rect = *menu->GetComponent<Engine::RectTransform>();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

}

REGISTER_TYPE(Game::GameMenuController);

void GameMenuController::MenuEntry::Describe(Reflect<MenuEntry>& type) {
    type.Field("key", &MenuEntry::key).Required();
    type.Field("menuPrefab", &MenuEntry::menuPrefab).Required();
}

void GameMenuController::Describe(Reflect<GameMenuController>& type) {
    type.Field("root", &GameMenuController::root).Required();
    type.Field("transitionDuration", &GameMenuController::transitionDuration);
    type.Field("slideInCurve", &GameMenuController::slideInCurve).Required();
    type.Field("slideOutCurve", &GameMenuController::slideOutCurve).Required();
    type.Field("menuPrefabs", &GameMenuController::menuPrefabs);
    type.Field("bottomNotchImage", &GameMenuController::bottomNotchImage);
    type.Field("bannerSpacer", &GameMenuController::bannerSpacer).Required();
}

void GameMenuController::Setup(IdleTemplateGameManager& idleGameManager) {
    gameManager = idleGameManager;
    canvas = GetComponent<Engine::Canvas>();
    // Read once here, because the event below reports only later changes.
    bannerSpacer->SetActive(gameManager->BannerVisible());
    gameManager->BannerVisibilityHasChanged.Add(this, [this](bool visible) { bannerSpacer->SetActive(visible); });
    if (bottomNotchImage) bottomNotchImage->SetEnabled(false);
}

// An id without a template closes the menu as `CloseMenu` does, input and all: otherwise no menu would be left up
// to give the world its input back.
Ref<GameMenu> GameMenuController::OpenMenu(const std::string& menuId, int id) {
    if (animating) return nullptr;
    // Stored before the lookup, so it changes even if the menu is already up or the id has no
    // template.
    currentMenuIndex = id;
    const Ref<GameMenu> menu = InstanceOf(menuId);
    // The menu that is already up is returned without a second slide. An unknown id with nothing
    // open ends here too, as both sides are empty.
    if (menu == currentMenu) return menu;
    menu ? Transition(menu, std::exchange(currentMenu, menu)) : CloseMenu();
    return menu;
}

Ref<GameMenu> GameMenuController::OpenVideoRewardPopup(const std::string& menuId, AdPowerUpButton& adPowerUp) {
    if (animating) return nullptr;
    const Ref<GameMenu> menu = InstanceOf(menuId, false);
    if (!menu) throw KeyNotFoundError("No menu template for " + menuId);
    // A pop-up that is already up is filled again for the new power-up but does not slide again.
    menu.Cast<VideoRewardPopup>()->Show(adPowerUp);
    if (menu != currentMenu) Transition(menu, std::exchange(currentMenu, menu));
    return menu;
}

void GameMenuController::ShowVideoRewardPopup(const std::string& menuId, IAdPowerUpButton& button) {
    // The cast to a reference throws `std::bad_cast` for a button of another type.
    OpenVideoRewardPopup(menuId, dynamic_cast<AdPowerUpButton&>(button));
}

// A cached menu is returned as it is, so `fill` matters only on the call that makes the instance.
// `Setup` runs before the menu is stored, once for each instance; after `DestroyMenu` the next
// request makes and sets up a new one.
Ref<GameMenu> GameMenuController::InstanceOf(const std::string& menuId, bool fill) {
    if (const Ref<GameMenu> cached = menuInstances.GetOr(menuId)) return cached;
    const Shared<GameMenu> prefab = GetMenuPrefab(menuId);
    if (!prefab) return nullptr;
    const Ref<GameMenu> menu = Engine::Instantiate(*prefab, {.parent = root->GetGameObject()});
    if (fill) {
        menu->GetTransform().SetLocalScale({1, 1, 1});
        menu->GetComponent<Engine::RectTransform>()->SetOffsets({0, 0}, {0, 0});
    }
    menu->Setup(*gameManager);
    return menuInstances.Set(menuId, menu);
}

// With nothing open it still runs a slide with two empty sides and turns the input on.
void GameMenuController::CloseMenu() {
    if (animating) return;
    Transition(nullptr, std::exchange(currentMenu, nullptr));
    if (const Ref<Building> building = gameManager->CurrentBuilding().As<Building>(); building && building->UiCamera())
        building->UiCamera()->GetGameObject().SetActive(false);
    gameManager->SetInputEnabled(true);
}

// The menus are taken by value because the coroutine outlives the call that starts it. With a
// canvas 1920 high, `below` is -1920; where both curves give 0.5, the incoming and the outgoing
// menu both stand at -960.
Routine GameMenuController::Slide(Ref<GameMenu> slideIn, Ref<GameMenu> slideOut) {
    const float below = -canvas->GetComponent<Engine::RectTransform>()->GetRect().height;
    // The outgoing menu hands back what it borrowed before the incoming one is enabled and may
    // borrow the same thing.
    if (slideOut) slideOut->OnMenuLeaving();
    if (slideIn) {
        slideIn->GetGameObject().SetActive(true);
        slideIn->OnMenuEnabled();
        PlaceAt(slideIn, below);
    }
    animating = true;
    // The last frame is the first whose summed time is past the duration. Lerp clamps, so a curve that overshoots
    // takes no menu past its ends.
    for (float time = 0; time <= transitionDuration; time += Engine::Time::UnscaledDelta()) {
        // A duration of zero gives one pass at full progress instead of a division by zero. Time
        // is unscaled, so a slowed or paused game does not hold up the slide.
        const float progress = transitionDuration > 0 ? Clamp01(time / transitionDuration) : 1;
        PlaceAt(slideIn, Lerp(below, 0.0f, slideInCurve.Evaluate(progress)));
        PlaceAt(slideOut, Lerp(0.0f, below, slideOutCurve.Evaluate(progress)));
        co_await EndOfFrame();
    }
    // The loop can end short of the full way: with 0.3 seconds and passes at 0.25 and 0.35, the
    // last one drawn is at about 0.83. The exact ends are set here.
    PlaceAt(slideIn, 0);
    PlaceAt(slideOut, below);
    if (slideOut) {
        slideOut->GetGameObject().SetActive(false);
        slideOut->OnMenuDisabled();
    }
    if (slideIn) slideIn->OnMenuAppeared();
    if (bottomNotchImage) bottomNotchImage->SetEnabled(static_cast<bool>(slideIn));
    // Cleared after the hooks, so an open or close asked for inside them is dropped, while a
    // listener of `TransitionDoneAction` can start the next one.
    animating = false;
    TransitionDoneAction(slideIn, slideOut);
}

// The id is copied into the coroutine, since the caller's string may be gone by the time the wait
// ends.
Routine GameMenuController::OpenWhenStill(std::string menuId, int id) {
    while (animating) co_await NextFrame();
    OpenMenu(menuId, id);
}

void GameMenuController::ForceCloseMenu() {
    // The instance stays in the cache, so the next open reuses it.
    if (const Ref<GameMenu> menu = std::exchange(currentMenu, nullptr)) menu->GetGameObject().SetActive(false);
}

void GameMenuController::DestroyMenu(const std::string& menuId) {
    const Ref<GameMenu> menu = menuInstances.GetOr(menuId);
    if (!menu || menu == currentMenu) return;
    menu->Shutdown();
    // Taken out of the cache before it is destroyed, so no later lookup finds the dead menu.
    menuInstances.Remove(menuId);
    Engine::Destroy(menu->GetGameObject());
}

Shared<GameMenu> GameMenuController::GetMenuPrefab(const std::string& key) const {
    // The first row wins if a key appears twice.
    const auto found = std::ranges::find(menuPrefabs, key, &MenuEntry::key);
    return found == menuPrefabs.end() ? nullptr : found->menuPrefab;
}

// Whatever covered the button when the key went down keeps it, so a panel above that closes on the key is all
// that closes.
void GameMenuController::OnFrame() {
    const Engine::Input& input = Engine::Slot<Engine::Input>();
    const auto closable = [this] { return currentMenu && !animating; };
    if (input.KeyWentDown(Engine::Key::Escape)) backKeyDown = closable() && currentMenu->CloseReachable();
    // Every release clears the mark, so a press counts once. The state is checked again because
    // the menu may have gone or begun to slide while the key was held.
    if (input.KeyWentUp(Engine::Key::Escape) && std::exchange(backKeyDown, false) && closable()) currentMenu->Close();
}

bool GameMenuController::IsMenuOfTypeOpen(const std::type_info& type) const {
    // Compares the exact dynamic type: asking for a base class of the open menu gives false.
    return currentMenu && typeid(*currentMenu) == type;
}

}
