/*
 * Drives the texts and indicators that follow the state of the world: signs that are translated or
 * named after a building, an arrow for affordable unlocks, and a roof that reacts to an area.
 * Signs and the roof respond to the game manager's events, while the arrow is polled once a
 * second.
 */
#include "game/world/buildings/signs.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/text/text_graphic.h"
#include "engine/text/world_label.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/idle_game_manager.h"
#include "template/data/template_data_manager.h"
#include "template/startup/idle_template_initialiser.h"

namespace Game {

REGISTER_TYPE(Game::Sign);
REGISTER_TYPE(Game::NameSign);
REGISTER_TYPE(Game::Management);
REGISTER_TYPE(Game::SecondBuildingHelper);

void Sign::OnStart() {
    const auto initialiser = Engine::FindComponent<IdleTemplateInitialiser>();
    const auto label = GetComponentInChildren<Engine::WorldLabel>();
    // Refresh may have run before this, and its name must not be taken for a key.
    if (set || !initialiser || !label) return;

    key = label->Text();
    const auto translate = [this, initialiser] {
        // The subscription outlives a later Refresh, so the flag is tested at each language
        // change, not just once.
        if (!refreshed) Show(initialiser->GetDataManager()->ConvertLocalisationText(key));
    };
    translate();
    gameManager = Engine::FindComponent<IdleTemplateGameManager>();
    languageHasChanged = gameManager->LanguageHasChanged.Add(this, translate);
    set = true;
}

void Sign::OnDestroy() {
    // There is no manager if OnStart left early, and then nothing was subscribed.
    if (gameManager) gameManager->LanguageHasChanged.Remove(languageHasChanged);
}

void Sign::Refresh(const Building& building) {
    const std::string name = building.GetLocalisedName();
    // An unnamed building leaves the sign as it was, still free to be translated.
    if (name.empty()) return;
    Show(name);
    set = refreshed = true;
}

void Sign::Show(const std::string& text) const {
    const auto label = GetComponentInChildren<Engine::WorldLabel>();
    // With markup and escapes off, a name containing such characters is shown as written.
    label->SetRichText(false);
    label->SetParsesEscapes(false);
    label->SetKerning(false);
    label->SetText(text);
}

void NameSign::SetName(const std::string& name) const {
    for (const auto& label : GetComponentsInChildren<Engine::TextGraphic>()) label->SetText(name);
    // The world's own text is no UI label, and a sign in the station is made of it.
    for (const auto& label : GetComponentsInChildren<Engine::WorldLabel>()) label->SetText(name);
}

void Management::Describe(Reflect<Management>& type) { type.Field("arrow", &Management::arrow).Required(); }

// Each loop waits before it looks, so the arrow is first set after about two seconds at the
// earliest. The manager is kept once found, but the station is asked for again every round because
// it can change.
Routine Management::StartSteps() {
    while (!gameManager) {
        co_await Seconds(1);
        if (const auto controller = Engine::FindComponent<BuildingsController>())
            gameManager = controller->GameManager();
    }
    while (true) {
        co_await Seconds(1);
        // While a world is being replaced there is no station to ask.
        if (const auto station = gameManager->GetBuildingsController().Cast<BuildingsController>())
            arrow->SetActive(station->CanUnlockAnything());
    }
}

void SecondBuildingHelper::Describe(Reflect<SecondBuildingHelper>& type) {
    type.Field("areaForBuildingToBeUnlocked", &SecondBuildingHelper::areaForBuildingToBeUnlocked);
    type.Field("roofAnimator", &SecondBuildingHelper::roofAnimator).Required();
}

void SecondBuildingHelper::Initalise(IdleGameManager& gm) {
    idleGameManager = gm;
    // The event carries the area's name, so the enum value is turned into text once and captured
    // by value.
    const std::string area = EnumName(areaForBuildingToBeUnlocked);
    gm.AreaHasUnlocked.Add(this, [this, area](const std::string& unlocked) {
        if (unlocked == area) roofAnimator->SetTrigger("unlock_building_b");
    });
    // An area opened before now won't raise the event again for this object, so its state is set
    // directly instead of through the trigger.
    if (gm.GetAreaUnlocked(area)) roofAnimator->SetBool("unlocked", true);
}

}
