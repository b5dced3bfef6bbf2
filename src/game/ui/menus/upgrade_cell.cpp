/*
 * Runs one reusable row of an upgrade list: it has the menu fill the row, turns presses of the
 * button into purchases and shows the row's state. A press passes from `OnPressStarted` to
 * `Trigger`, either at once or by way of `EndPress`, and `Trigger` raises `BuySucceeded` or
 * `BuyFailed`. `TriggerBuy` listens to the first and calls the menu; the sounds hang on the same
 * two events. `ScrollCellIndex` attaches the button's handlers and `CellCleared` detaches them, so
 * the two must stay paired.
 */
#include "game/ui/menus/upgrade_cell.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/time.h"
#include "engine/text/rich_label.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "framework/ui/widgets/zelvoran_image.h"
#include "game/ui/audio/sound_manager.h"
#include "game/ui/menus/game_menu.h"
#include "template/idle/idle_template_game_manager.h"

namespace Game {

REGISTER_TYPE(Game::UpgradeCell);

/// One press of the buy button, from its start to its end.
struct UpgradeCell::Press {
    bool startedValid = false;
    // Read once, when the press starts. A press that began without enough money ends in
    // `CannotAfford`, even if the money came in before the release.
    bool couldAfford = false;
    EventToken repeated, ended;
};

void UpgradeCell::Describe(Reflect<UpgradeCell>& type) {
    type.Field("id", &UpgradeCell::id);
    type.Field("idleUpgrade", &UpgradeCell::idleUpgrade);
    type.Field("animator", &UpgradeCell::animator);
    type.Field("titleText", &UpgradeCell::titleText);
    type.Field("desciptionText", &UpgradeCell::desciptionText);
    type.Field("costText", &UpgradeCell::costText);
    type.Field("levelText", &UpgradeCell::levelText);
    type.Field("icon", &UpgradeCell::icon);
    type.Field("iconBacking", &UpgradeCell::iconBacking);
    type.Field("levelIcon", &UpgradeCell::levelIcon);
    type.Field("locked", &UpgradeCell::locked);
    type.Field("upgradable", &UpgradeCell::upgradable);
    type.Field("unlocked", &UpgradeCell::unlocked);
    type.Field("maxedOut", &UpgradeCell::maxedOut);
    // The button is used without a null check throughout, so it has to be there. The animator and
    // the locked and upgradable objects are tested before each use.
    type.Field("buyButton", &UpgradeCell::buyButton).Required();
    type.Field("badge", &UpgradeCell::badge);
    type.Field("badgeText", &UpgradeCell::badgeText);
    type.Field("lockedText", &UpgradeCell::lockedText);
    type.Field("canHoldBuy", &UpgradeCell::canHoldBuy);
    type.Field("buySound", &UpgradeCell::buySound);
    type.Field("buyFailedSound", &UpgradeCell::buyFailedSound);
    type.Field("maxBuyFrequency", &UpgradeCell::maxBuyFrequency);
    type.Field("minBuyFailedFrequency", &UpgradeCell::minBuyFailedFrequency);
    type.Method("ScrollCellIndex", &UpgradeCell::ScrollCellIndex);
    type.Method("CellCleared", &UpgradeCell::CellCleared);
    type.Method("OnPointerUp", &UpgradeCell::OnPointerUp);
}

void UpgradeCell::OnWake() {
    // The two sound handlers use the instance unchecked, so without a sound manager they are not
    // attached at all.
    if (!SoundManager::Instance()) return;
    if (buySound) BuySucceeded.Add(this, &UpgradeCell::PlayBuySound);
    if (buyFailedSound) BuyFailed.Add(this, &UpgradeCell::PlayBuyFailedSound);
}

void UpgradeCell::ScrollCellIndex(int idx) {
    index = idx;
    // Later rows skip this block. Attaching the handlers again for each row would make one press
    // buy several times.
    if (!initialised) {
        canHoldBuy = false;
        OnInstantiate();
        gameMenu = GetComponentInParent<GameMenu>(true);
        TakeAnimator();
        initialised = true;
    }
    // Runs for every row, after the menu and the animator have been found, so the menu can fill
    // the cell and set its state.
    gameMenu->UpdateCell(*this, idx);
}

void UpgradeCell::CellCleared() {
    initialised = false;
    // This drops every listener of `Clicked`, whoever added it, so none carries over to the next
    // row. `OnCleared` then removes the handlers on the other events.
    buyButton->Clicked.Clear();
    OnCleared();
}

// Sets what `UpdateCell` and a purchase need, but leaves attaching the button's handlers to
// `OnInstantiate`. It does not mark the cell as initialised, so a first `ScrollCellIndex` after it
// puts `canHoldBuy` back to false.
void UpgradeCell::Setup(GameMenu& menu, const std::string& itemId, IdleUpgrade upgrade, bool, bool holdBuys) {
    canHoldBuy = holdBuys;
    gameMenu = menu;
    id = itemId;
    idleUpgrade = upgrade;
    TakeAnimator();
    if (animator) animator->SetKeepsStateWhileDisabled(false);
}

void UpgradeCell::TakeAnimator() {
    if (!animator) animator = GetComponentInChildren<Engine::Animator>(true);
}

void UpgradeCell::SetState(UpgradeState value) {
    state = value;
    UpdateState();
}

void UpgradeCell::OnPointerUp() {
    if (animator) animator->SetBool("Pressed", false);
}

void UpgradeCell::OnInstantiate() {
    scrollRect = GetComponentInParent<Engine::ScrollView>(true);
    buyButton->PressHasStarted.Add(this, &UpgradeCell::OnPressStarted);
    BuySucceeded.Add(this, &UpgradeCell::TriggerBuy);
}

void UpgradeCell::OnCleared() {
    BuySucceeded.Remove(this, &UpgradeCell::TriggerBuy);
    buyButton->PressHasStarted.Remove(this, &UpgradeCell::OnPressStarted);
    scrollRect = nullptr;
}

void UpgradeCell::OnPressStarted(bool startedValid) {
    // The end handler shares ownership of the press, so its values and tokens outlive this call.
    // The repeat token is filled in further down, through the same object.
    const auto press = std::make_shared<Press>(Press{.startedValid = startedValid, .couldAfford = Affordable()});
    press->ended = buyButton->PressHasEnded.Add(this, [this, press](bool endedValid) { EndPress(*press, endedValid); });
    // The list stands still while the button is held; `EndPress` lets it scroll again.
    if (scrollRect) scrollRect->SetEnabled(false);
    // A cell that can be held buys as soon as it is pressed and again on each repeat. Any other
    // cell waits for a valid release, in `EndPress`.
    if (canHoldBuy) {
        Trigger(startedValid);
        press->repeated = buyButton->PressHasRepeated.Add(this, [this](bool valid) { Trigger(valid); });
    }
    if (startedValid && animator && animator->GetBool("Interactable")) animator->SetTrigger("Click");
}

void UpgradeCell::EndPress(Press& press, bool endedValid) {
    // Both handlers belong to this one press. Left attached, they would answer the next press as
    // well.
    buyButton->PressHasRepeated.Remove(press.repeated);
    buyButton->PressHasEnded.Remove(press.ended);
    if (scrollRect) scrollRect->SetEnabled(true);
    if (endedValid) {
        if (!press.couldAfford) {
            CannotAfford();
        } else if (!canHoldBuy) {
            // `Trigger` asks `Affordable` again, so a row that could be paid at the start but no
            // longer can be raises `BuyFailed`.
            Trigger(true);
        }
    }
    if (press.startedValid && animator) animator->SetBool("Pressed", false);
}

void UpgradeCell::Trigger(bool valid) {
    if (valid && Affordable()) {
        BuySucceeded();
    } else {
        BuyFailed();
    }
}

// A cell without an animator goes by its button.
void UpgradeCell::TriggerBuy() {
    // `BuySucceeded` does not prove that the row can be bought, since `Trigger` looks at the press
    // and at `Affordable` but not at the state that `UpdateState` set. That is why it is tested
    // here.
    const bool interactable = animator ? animator->GetBool("Interactable") : buyButton->Interactable();
    if (interactable) {
        const Vector3 at = buyButton->GetTransform().Position();
        gameMenu->BuyPressed(*this, {at.x, at.y}, idleUpgrade);
        if (animator) animator->SetTrigger("Bought");
    } else if (idleUpgrade == IdleUpgrade::PremiumProductMultiplier) {
        // A premium multiplier row that cannot be bought leads to the hard currency section of the
        // store instead of doing nothing.
        gameMenu->GameManager().ShowIapStorePanel(IapPanelSection::HardCurrency);
    }
}

void UpgradeCell::UpdateState() {
    const bool isLocked = state == UpgradeState::locked;
    if (locked) locked->SetActive(isLocked);
    if (upgradable) upgradable->SetActive(!isLocked);
    buyButton->SetInteractable(state == UpgradeState::upgradeable);
    if (!animator) return;
    // The animator shows `cantafford` as locked too, while the `locked` object above appears for
    // the real locked state only. So a row that is too dear keeps its `upgradable` object but has
    // a dead button.
    animator->SetBool("Locked", isLocked || state == UpgradeState::cantafford);
    animator->SetBool("Interactable", state == UpgradeState::upgradeable);
    if (state == UpgradeState::maxedOut) {
        animator->SetTrigger("Complete");
    } else {
        animator->SetBool("Complete", false);
    }
}

// Quick purchases climb from 1 to 1.1 over 25 steps and stay there.
void UpgradeCell::PlayBuySound() {
    const double now = Engine::Time::UnscaledNow();
    if (now < lastBuyTime + maxBuyFrequency) {
        // At step 10 the pitch is 1 + 0.1 * 10 / 25 = 1.04. The step counts up after use, so the
        // first quick purchase still plays at 1, and from step 25 the clamp holds it at 1.1.
        buyPitch = 1 + (1.1f - 1) * Clamp01(static_cast<float>(currentPitchStep) / 25);
        ++currentPitchStep;
    } else {
        currentPitchStep = 0;
        buyPitch = 1;
    }
    lastBuyTime = now;
    SoundManager::Instance()->PlayPoolableSound(buySound, SoundManager::MixerGroup::UiSfx, buyPitch);
}

// A steady stream of failures stays silent after the first.
void UpgradeCell::PlayBuyFailedSound() {
    const double now = Engine::Time::UnscaledNow();
    if (now > lastBuyFailedTime + minBuyFailedFrequency)
        SoundManager::Instance()->PlaySingleSound(buyFailedSound, false, SoundManager::MixerGroup::UiSfx, 1);
    // Stamped on silent failures too, so the pause is measured from the last failure, not the last
    // sound. Failures 0.1 seconds apart stay silent until a gap longer than 0.3 seconds, the
    // default, comes between two of them.
    lastBuyFailedTime = now;
}

}
