#pragma once

#include "base/curve.h"
#include "game/prelude.h"
#include "template/idle/world_interfaces.h"

namespace Engine {
class Canvas;
class Image;
class RectTransform;
}

namespace Game {

class AdPowerUpButton;
class GameMenu;

/// Makes each menu when it is first asked for, and slides it up from the bottom of the canvas on its object.
/// A request to open or close during a slide is dropped.
class GameMenuController : public Engine::Component, public IGameMenuController {
public:
    /// One row of the menu table: a menu id and the template of its menu.
    struct MenuEntry {
        static void Describe(Reflect<MenuEntry>& type);

        std::string key;
        Shared<GameMenu> menuPrefab;
    };

    static void Describe(Reflect<GameMenuController>& type);

    void Setup(IdleTemplateGameManager& idleGameManager) override;
    /// An id without a template closes the current menu. `id` is only kept, as the index of the current menu.
    Ref<GameMenu> OpenMenu(const std::string& menuId, int id = 0);
    void OpenMenuAfterClose(const std::string& menuId, int id = 0) { StartRoutine(OpenWhenStill(menuId, id)); }
    void ShowMenu(const std::string& menuId) override { OpenMenu(menuId); }
    /// Fills the pop-up for the power-up before it slides in. The index of the current menu stays as it is.
    Ref<GameMenu> OpenVideoRewardPopup(const std::string& menuId, AdPowerUpButton& adPowerUp);
    void ShowVideoRewardPopup(const std::string& menuId, IAdPowerUpButton& button) override;
    void CloseMenu() override;
    /// Either may be empty. The current menu stays what it is.
    void Transition(const Ref<GameMenu>& slideIn, const Ref<GameMenu>& slideOut) {
        StartRoutine(Slide(slideIn, slideOut));
    }
    /// Without a slide or a hook, and the game's input stays off.
    void ForceCloseMenu();
    /// Unless it is the current one.
    void DestroyMenu(const std::string& menuId);

    Shared<GameMenu> GetMenuPrefab(const std::string& key) const;
    /// The one that is open or opening.
    const Ref<GameMenu>& CurrentMenu() const { return currentMenu; }
    int CurrentMenuIndex() const { return currentMenuIndex; }
    IdleTemplateGameManager& GameManager() const { return *gameManager; }
    bool Animating() const { return animating; }
    bool MenuOpen() const override { return static_cast<bool>(currentMenu); }
    bool IsMenuOpen() const { return MenuOpen(); }
    bool MenuFullyOpened() const { return MenuOpen() && !animating; }
    bool MenuFullyClosed() const { return !MenuOpen() && !animating; }
    bool IsMenuOpen(const std::string& menuId) const {
        return MenuOpen() && menuInstances.GetOr(menuId) == currentMenu;
    }
    bool IsMenuOfTypeOpen(const std::type_info& type) const;

    /// The device's back key presses the close button of the menu that is up, when nothing covers that button.
    void OnFrame() override;

private:
    /// A menu is made to fill the root; the video-reward pop-up keeps its own layout.
    Ref<GameMenu> InstanceOf(const std::string& menuId, bool fill = true);
    Routine Slide(Ref<GameMenu> slideIn, Ref<GameMenu> slideOut);
    Routine OpenWhenStill(std::string menuId, int id);

    Ref<Engine::RectTransform> root;
    float transitionDuration = 0.3f;
    Curve slideInCurve, slideOutCurve;
    std::vector<MenuEntry> menuPrefabs;
    Ref<Engine::Image> bottomNotchImage;
    Ref<GameObject> bannerSpacer;

    Ref<IdleTemplateGameManager> gameManager;
    /// Its rectangle's height is how far a menu slides.
    Ref<Engine::Canvas> canvas;
    OrderedMap<std::string, Ref<GameMenu>> menuInstances;
    Ref<GameMenu> currentMenu;
    int currentMenuIndex = 0;
    bool animating = false;
    bool backKeyDown = false;
};

}
