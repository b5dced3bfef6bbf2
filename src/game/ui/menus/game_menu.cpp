/*
 * Gives the game's menus their common life: setup, a periodic refresh while up, closing, and the
 * feedback for a purchase. Setup stores the manager that the other methods go through, so it must
 * come first. OnMenuEnabled then starts the refresh and switches the manager's input off, and
 * Close undoes both. BaseActivityMenu adds cells whose buy events lead to the menu's
 * BuyUpgradePressed.
 */
#include "game/ui/menus/game_menu.h"

#include "base/reflection.h"
#include "engine/audio/audio_clip.h"
#include "engine/text/rich_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/foundation/device/haptic_feedback.h"
#include "framework/ui/binding/rect_transform_extensions.h"
#include "game/ui/audio/sound_manager.h"
#include "game/ui/menus/activity_item_cell.h"
#include "game/ui/menus/game_menu_controller.h"
#include "game/ui/menus/upgrade_cell.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/buildings/buildings_ui_data.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/utilities/pool.h"

namespace Game {

void GameMenu::Describe(Reflect<GameMenu>& type) {
    type.Field("cellsParent", &GameMenu::cellsParent).Required();
    type.Field("titleText", &GameMenu::titleText).Required();
    type.Field("closeButton", &GameMenu::closeButton).Required();
    type.Field("buyVFX", &GameMenu::buyVFX);
    type.Field("closeSoundClip", &GameMenu::closeSoundClip);
}

void GameMenu::Setup(IdleTemplateGameManager& idleGameManager) {
    gameManager = idleGameManager;
    closeButton->Clicked.Add(this, &GameMenu::Close);
    GetGameObject().SetActive(true);
}

// Enabled again while up, as when it moves to another area, it keeps one refresh.
void GameMenu::OnMenuEnabled() {
    refresh.Stop();
    refresh = StartRoutine(UpdatePanel());
    gameManager->SetInputEnabled(false);
}

// Waiting a frame before the first pass lets an override of OnMenuEnabled call the base first and
// build its cells afterwards. The loop has no end of its own; it runs until refresh is stopped.
Routine GameMenu::UpdatePanel() {
    co_await NextFrame();
    while (true) {
        UpdateCells();
        co_await RealSeconds(1);
    }
}

bool GameMenu::Sliding() const { return gameManager->GetGameMenuController().Cast<GameMenuController>()->Animating(); }

void GameMenu::Close() {
    // A close during a slide is dropped whole: the refresh keeps running and input stays off, so
    // the menu is not left half closed.
    if (Sliding()) return;
    refresh.Stop();
    gameManager->GetGameMenuController()->CloseMenu();
    gameManager->SetInputEnabled(true);
    const Ref<SoundManager> sounds = SoundManager::Instance();
    // The menu has already closed by this point, so a missing sound manager or clip costs only the
    // sound.
    if (sounds && closeSoundClip) sounds->PlaySingleSound(closeSoundClip, true, SoundManager::MixerGroup::UiSfx, 1);
}

// Tells whether a click at the button's centre would land on the button. The first hit is resolved
// to its click handler, so the object hit need not be the button itself. No hit, or a first hit
// whose clicks go elsewhere, gives false.
bool GameMenu::CloseReachable() const {
    const Rect area = Ui::RectTransformExtensions::GetScreenRectangle(
        *closeButton->GetComponent<Engine::RectTransform>(), closeButton->GetComponentInParent<Engine::Canvas>());
    const std::vector<Engine::UiHit> hits = Engine::EventSystem::Current()->RaycastAll(area.Centre());
    return !hits.empty() &&
           Engine::FindHandler<Engine::IPointerClickHandler>(hits.front().object) == &closeButton->GetGameObject();
}

// Gives only the feedback and returns true: the cell and the upgrade are not looked at, and
// nothing is paid for here.
bool GameMenu::BuyPressed(UpgradeCell&, Vector2 position, IdleUpgrade) {
    TriggerBuyEffect({position.x, position.y, 0});
    HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Light);
    return true;
}

void GameMenu::TriggerBuyEffect(Vector3 position) {
    Pool::GetObject<PooledParticleSystem>(buyVFX->GetGameObject(), GetGameObject(), position);
}

std::string GameMenu::Localise(const std::string& localeID, const std::string& sheet) const {
    return gameManager->Localise(localeID, sheet);
}

BuildingsController& GameMenu::Buildings() const {
    return *gameManager->GetBuildingsController().Cast<BuildingsController>();
}

const BuildingsUiData& GameMenu::UiData() const { return *Buildings().GetBuildingsUiData(); }

void BaseActivityMenu::Describe(Reflect<BaseActivityMenu>& type) {
    type.Field("baseActivityCell", &BaseActivityMenu::baseActivityCell).Required();
}

// The new cell has no content yet; the caller still has to run its Setup. The reference is to the
// cell itself and not to its slot in the list, so it stays good when the list grows.
ActivityItemCell& BaseActivityMenu::AddCell() {
    ActivityItemCell& cell = *activityItemCells.emplace_back(
        Engine::Instantiate(*baseActivityCell, {.parent = cellsParent->GetGameObject()}));
    cell.buyPressed.Add(this, &BaseActivityMenu::BuyUpgradePressed);
    return cell;
}

void BaseFullscreenMenu::Describe(Reflect<BaseFullscreenMenu>& type) {
    type.Field("descriptionText", &BaseFullscreenMenu::descriptionText);
    type.Field("prefabUpgradeCell", &BaseFullscreenMenu::prefabUpgradeCell);
}

void BaseFullscreenMenu::Setup(IdleTemplateGameManager& idleGameManager) {
    GameMenu::Setup(idleGameManager);
    upgradeCells.clear();
}

void BaseActivityMenu::FeelPurchase() { HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Light); }

}
