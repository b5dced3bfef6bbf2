/*
 * Shows one achievement as the menu feeds it. OnInstantiate must come first, because it binds the
 * row and the menu that Localise reads; after that the menu calls UpdateCell with finished texts,
 * and AchievementComplete once the target is met. A press is only passed on through claimPressed,
 * and the menu decides whether to pay or to navigate. Remove then ends the card's life.
 */
#include "game/ui/menus/achievements_cell.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/scene/routine.h"
#include "engine/text/rich_label.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "game/ui/menus/achievements_menu.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::AchievementsCell);

namespace Game {

void AchievementsCell::Describe(Reflect<AchievementsCell>& type) {
    type.Field("titleText", &AchievementsCell::titleText);
    type.Field("descriptionText", &AchievementsCell::descriptionText).Required();
    type.Field("costText", &AchievementsCell::costText).Required();
    type.Field("progressText", &AchievementsCell::progressText).Required();
    type.Field("claimText", &AchievementsCell::claimText).Required();
    type.Field("cellAnimator", &AchievementsCell::cellAnimator).Required();
    type.Field("buttonAnimator", &AchievementsCell::buttonAnimator).Required();
    type.Field("buyButton", &AchievementsCell::buyButton).Required();
    type.Field("inProgGradient", &AchievementsCell::inProgGradient);
    type.Field("completeGradient", &AchievementsCell::completeGradient);
    type.Field("uiGradient", &AchievementsCell::uiGradient).Required();
    type.Field("progressSliderImage", &AchievementsCell::progressSliderImage).Required();
    type.Method("ClaimPressed", &AchievementsCell::ClaimPressed);
}

void AchievementsCell::OnInstantiate(const Shared<MetaDataStorageIdleAchievement>& row) {
    achievementData = row;
    gameMenu = GetComponentInParent<AchievementsMenu>();
    // Localise goes through this reference, so a card placed elsewhere stops here rather than at
    // its first text.
    if (!gameMenu) throw InvalidOperationError("An achievement card belongs in the achievements menu");
    cellAnimator->SetBool("Spawn", true);
    buyButton->SetInteractable(true);
    buyButton->Clicked.Add(this, &AchievementsCell::ClaimPressed);
}

std::string AchievementsCell::Localise(const std::string& key) const {
    return gameMenu->GameManager().Localise(key, "idle");
}

// Sets a flag that nothing here clears, so later UpdateCell calls take the finished branch
// whatever goToActive says.
void AchievementsCell::AchievementComplete() {
    cellAnimator->SetInteger("State", 2);
    buttonAnimator->SetBool("Interactable", true);
    claimText->SetText(Localise("claim"));
    achievementFinished = true;
}

void AchievementsCell::UpdateCell(const std::string& titleString, const std::string& descriptionString,
                                  const std::string& costString, bool goToActive) {
    if (!achievementFinished) {
        claimText->SetText(Localise("goto"));
        // State 0 is an unfinished goal whose button leads somewhere, 1 is one whose button is
        // dead; AchievementComplete sets 2.
        cellAnimator->SetInteger("State", goToActive ? 0 : 1);
        buttonAnimator->SetBool("Interactable", goToActive);
        buyButton->SetInteractable(goToActive);
        uiGradient->SetGradient(inProgGradient);
    } else {
        cellAnimator->SetBool("Completed", true);
        buttonAnimator->SetBool("Interactable", true);
        buyButton->SetInteractable(true);
        claimText->SetText(Localise("claim"));
        uiGradient->SetGradient(completeGradient);
    }
    // The title is the one label that Describe does not require, hence the check.
    if (titleText) titleText->SetText(titleString);
    descriptionText->SetText(descriptionString);
    costText->SetText(costString);
}

void AchievementsCell::ClaimPressed() { claimPressed(*this); }

void AchievementsCell::Remove() {
    // The exchange sets the flag and returns the old value, so a second call does nothing.
    if (std::exchange(removing, true)) return;
    buyButton->SetInteractable(false);
    buttonAnimator->SetBool("Claimed", true);
    StartRoutine(RemoveLater());
}

Routine AchievementsCell::RemoveLater() {
    // The wait lets the press that led here return before its card is destroyed.
    co_await Seconds(0.01f);
    cellAnimator->SetBool("Spawn", false);
    Engine::Destroy(GetGameObject());
}

}
