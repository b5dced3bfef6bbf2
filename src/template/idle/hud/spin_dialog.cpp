/*
 * Runs a wheel of weighted prizes across three menu pages. A press uses a free spin, an advert or,
 * in no-ads mode, nothing; StartSpin then draws a segment and SpinRoutine turns the wheel to it.
 * SetReward keeps the prize in rewardSpin, with a deferred change for the two currencies, and
 * ApplyReward pays it, either on collect or when the player leaves the wheel. One menu watch per
 * visit handles the reminder and another per prize handles leaving. Weights, cells and drawn
 * indices all follow the order of SpinList, so that order must not change while the dialog lives.
 */
#include "template/idle/hud/spin_dialog.h"

#include <numeric>

#include "base/maths.h"
#include "framework/content/localisation/localisation_helper.h"
#include "framework/ui/binding/all_nodes.h"
#include "template/data/economy_rows.h"
#include "template/data/reward_rows.h"
#include "template/idle/deferred_change.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/ui/template_ui_manager.h"

namespace Template {
namespace {

constexpr int secondsPerDay = 86400;
constexpr float segmentJitter = 0.45f;
constexpr double completeSeconds = 1;
constexpr const char* spinSource = "Spin";

// EarningsBoost has no case of its own and takes the default label, as its value is shown as a
// duration.
const char* TextKeyOf(SpinType type) {
    switch (type) {
        case SpinType::FreeSpin: return "spin_free";
        case SpinType::Reward: return "spin_reward";
        case SpinType::HardCurrency: return "spin_hardcurrency";
        case SpinType::Influx: return "spin_addition";
        default: return "spin_duration";
    }
}

// ApplyReward asks this before it touches the prize. A type outside these four makes it throw
// while rewardSpin is still set.
bool Payable(SpinType type) {
    return type == SpinType::FreeSpin || type == SpinType::Reward || type == SpinType::HardCurrency ||
           type == SpinType::EarningsBoost;
}

// The three pages count as one visit: moving between them neither ends the visit nor pays a prize
// that is still waiting.
bool ShowsWheel(MenuState state) {
    return state == MenuState::Spin1 || state == MenuState::Spin2 || state == MenuState::Spin3;
}

}

SpinDialog::SpinDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager)
    : panel(panel), gameManager(gameManager), nodes(panel.SpinData) {
    const Rows<MetaDataStorageIdleSpin>& rows = gameManager.SpinList();
    // With no rows the feature is switched off, yet construction goes on with an empty cellList.
    nodes->enabled->enabledSelf.SetValue(!rows.empty());
    nodes->menuButton->pressedAction.Add(this, &SpinDialog::Open);
    // Runs after Open on the same press. It is kept apart from Open because collecting a prize
    // also calls Open, and that must not restart the count taken at the start of the visit.
    nodes->menuButton->pressedAction.Add(this, &SpinDialog::OnOpened);

    for (const Shared<MetaDataStorageIdleSpin>& row : rows) {
        // Checked before the cell is cloned, so a row of an unknown type fails at construction and
        // not after a player has won it.
        if (static_cast<int>(row->type) >= 10) {
            throw NotImplementedError("Spin type: " + std::to_string(static_cast<int>(row->type)) +
                                      ": is not yet implemented");
        }
        auto cell = gameManager.GetUiManager()->CloneListElement<Ui::UiDataStorageNodeCell>(panel, *nodes->list);
        cell->FindNode(nodes->text)
            ->text.SetValue(LocalisationHelper::FormatLocalisationKey("idle", TextKeyOf(row->type)));
        // The same number fills both the duration and the value node, because whether it is a time
        // or an amount depends on the type, which the selector below receives.
        cell->FindNode(nodes->duration)->SetDuration(row->value);
        cell->FindNode(nodes->value)->SetNumber(row->value);
        cell->FindNode(nodes->typeSelector)->SetCurrentState(row->type);
        cell->FindNode(nodes->icon)->sprite.SetValue(row->icon);
        cell->FindNode(nodes->iconEnable)->enabledSelf.SetValue(static_cast<bool>(row->icon));
        cell->FindNode(nodes->background)->colour.SetValue(row->backgroundColour);
        // Added in row order, so cellList[i] belongs to SpinList()[i]; Open, SpinRoutine and
        // SetReward rely on this.
        cellList.push_back(std::move(cell));
    }

    UpdateButton();
    gameManager.VideoRewardAvailabilityHasChanged.Add(this, [this](bool) { UpdateButton(); });
    gameManager.NoAdvertsHasBeenPurchased.Add(this, &SpinDialog::UpdateButton);
    // A new day may have come while the game was closed.
    gameManager.OfflineHasEnded.Add(this, [this](int, const auto&, int, int) { UpdateButton(); });

    nodes->rewardedMultiplier->SetNumber(gameManager.Globals()->spinRewardMultiplier);
    nodes->button->pressedAction.Add(this, &SpinDialog::SpinPressed);
    nodes->collectButton->pressedAction.Add(this, &SpinDialog::CollectPressed);
    nodes->rewardedButton->pressedAction.Add(this, &SpinDialog::MultiplierPressed);
    nodes->count->SetNumber(gameManager.DailySpinCount());
}

// Walks the weights and takes each one off the draw until one is larger than what is left. With
// weights 5, 0, 3 and a draw of 6, the 5 leaves 1, the 0 is passed over, and 3 is larger than 1,
// so the result is 2. A draw of 5 also gives 2, as a zero weight cannot exceed a draw of zero or
// more. A draw of 8, the whole total, gives -1.
int SpinDialog::PickSegment(const std::vector<int>& weights, int draw) {
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (weights[index] > draw) return index;
        draw -= weights[index];
    }
    return -1;
}

// For index 2 of 8 with 3 loops and no jitter, a segment is 0.125 of a turn, so the result is (3 -
// 0.25) * 360 = 990 degrees. Full jitter adds or takes 0.45 * 45 = 20.25 degrees, which stays
// inside the half segment of 22.5, so the stop cannot slip onto a neighbour. The count must not be
// zero.
float SpinDialog::TargetAngle(int index, int count, float loops, float jitter) {
    const float segment = 1.0f / static_cast<float>(count);
    return (jitter * segmentJitter * segment + loops - static_cast<float>(index) * segment) * 360;
}

// Called by the menu button and again after a collected prize. Prizes are worked out afresh each
// time, because the coin reward depends on the current earnings.
void SpinDialog::Open() {
    const Rows<MetaDataStorageIdleSpin>& rows = gameManager->SpinList();
    for (int index = 0; index < std::ssize(cellList); ++index) {
        cellList[index]->FindNode(nodes->reward)->SetNumber(RewardOf(*rows.at(index)));
        // The segment won last time stops shining.
        cellList[index]->FindNode(nodes->segmentAnimator)->stringBoolValue.SetValue({"Complete", false});
    }
    panel->SetCurrentMenuState(MenuState::Spin1);
    nodes->transform->rotation.SetValue(0);
    // The free spins come back with the day, which may have turned since the count was shown.
    UpdateButton();
}

// For coins the row's value is an input to the offline reward and not an amount, so the result can
// differ between calls. The types in the default branch have no currency to show and give 0.
double SpinDialog::RewardOf(const MetaDataStorageIdleSpin& row) const {
    switch (row.type) {
        case SpinType::Reward:
            return gameManager->AdjustOnlineSoftCurrency(gameManager->GetOfflineReward(row.value, false));
        case SpinType::HardCurrency:
        case SpinType::Influx: return row.value;
        default: return 0;
    }
}

// Brings every label and button in line with the count, the adverts and the spinning flag; it has
// to be called after any of them changes.
void SpinDialog::UpdateButton() {
    const int count = gameManager->DailySpinCount();
    const bool noAdverts = gameManager->NoAdsMode();
    nodes->count->SetNumber(count);
    // No-ads mode hides the count here. Otherwise 3 gives "multiple", 1 gives "single" and 0 gives
    // "zero".
    const char* info = noAdverts ? "noads" : count > 1 ? "multiple" : count == 1 ? "single" : "zero";
    nodes->infoText->text.SetValue(std::string("loc_idle_spin_info_") + info);
    // The short text has no form for zero, so 0 uses the plural as 2 does.
    nodes->infoTextShort->text.SetValue(std::string("loc_idle_spin_info_") + (count == 1 ? "single" : "multiple"));
    nodes->badgeEnabled->enabledSelf.SetValue(count > 0);
    nodes->buttonSelector->SetCurrentBooleanState(count > 0 || noAdverts);
    const bool canSpin = count > 0 || noAdverts || gameManager->SpinAdvertAvailable();
    // While the wheel turns, the spin button and the menu's close button are both blocked, so a
    // second spin cannot start and the close button cannot cut the first short.
    nodes->button->pressEnabled.SetValue(!spinning && canSpin);
    nodes->rewardedButton->pressEnabled.SetValue(gameManager->SpinMultiplierAdvertAvailable());
    panel->PanelData->closeMenuButton->pressEnabled.SetValue(!spinning);
    if (count == 0 && !noAdverts) gameManager->RegisterSpinAdvertButton();
}

void SpinDialog::OnOpened() {
    openDailySpinCount = gameManager->DailySpinCount();
    // Drops the watch of an earlier opening, so that one visit cannot end twice.
    panel->MenuStateHasChanged.Remove(stateWatch);
    stateWatch = panel->MenuStateHasChanged.Add(this, [this] {
        if (ShowsWheel(panel->CurrentMenuState())) return;
        panel->MenuStateHasChanged.Remove(stateWatch);
        OnClosed();
    });
}

// Only a visit that used up the last free spin leaves a reminder for the next day's.
void SpinDialog::OnClosed() {
    // Nothing is scheduled if the visit began without free spins, or if some are left at its end.
    if (openDailySpinCount <= 0 || gameManager->DailySpinCount() != 0) return;
    // The seconds until a full day has passed since the daily launch time: with a launch at 1000
    // and a clock at 4600, 1000 + 86400 - 4600 = 82800, or 23 hours.
    const double delay = gameManager->DailyLaunchTime() + secondsPerDay - gameManager->RealEpochSeconds();
    gameManager->ScheduleNotification(true, "spin", 0, delay, "spin_title", "spin_body", "spin_small", "spin_large");
    gameManager->RequestEnableNotifications("spin_suggestion_title", "spin_suggestion_body", "enable_button");
}

std::vector<int> SpinDialog::Weights() const {
    std::vector<int> weights;
    for (const Shared<MetaDataStorageIdleSpin>& row : gameManager->SpinList()) weights.push_back(row->probability);
    return weights;
}

// A wheel whose weights add up to nothing is a content error; it never turns, and uses no spin.
void SpinDialog::SpinPressed() {
    const std::vector<int> weights = Weights();
    if (std::reduce(weights.begin(), weights.end()) <= 0) return;
    if (gameManager->NoAdsMode()) {
        UpdateButton();
        StartSpin();
    } else if (const int count = gameManager->DailySpinCount(); count <= 0) {
        gameManager->SpinAdvert(Bind(this, &SpinDialog::StartSpin), {}, false);
    } else {
        gameManager->SetDailySpinCount(count - 1);
        UpdateButton();
        StartSpin();
    }
}

// The weights are read again, since an advert may have run between the press and this call. If the
// total is zero, the draw of 0 finds no segment and the wheel stays still.
void SpinDialog::StartSpin() {
    const std::vector<int> weights = Weights();
    const int total = std::reduce(weights.begin(), weights.end());
    const int index = PickSegment(weights, total > 0 ? Engine::GetRandom().Range(0, total) : 0);
    if (index < 0) return;
    gameManager->GetUiManager()->StartRoutine(SpinRoutine(index, SpinDuration, SpinLoops));
}

// The UI manager runs this routine, which may outlive the dialog, so self is tested after each
// wait before a member is used. The result is fixed by index before the first frame; the animation
// only shows it.
Routine SpinDialog::SpinRoutine(int index, float duration, float loops) {
    const Ref<SpinDialog> self = *this;
    spinning = true;
    UpdateButton();
    const int count = static_cast<int>(cellList.size());
    const float angle = TargetAngle(index, count, loops, Engine::GetRandom().Range(-1.0f, 1.0f));
    const std::vector<Curve>& curves = nodes->curveList;
    const Curve curve =
        curves.empty() ? Curve() : curves.at(Engine::GetRandom().Range(0, static_cast<int>(curves.size())));
    const Ref<Ui::UiManager> ui = gameManager->GetUiManager();
    float timer = 0;
    while (timer < duration) {
        timer += ui->DeltaTime();
        // Without curves the turn is linear and is held at 1, because the last frame can carry the
        // timer past the duration. Halfway through a 990 degree spin the wheel stands at -495.
        const float progress = curves.empty() ? std::min(timer / duration, 1.0f) : curve.Evaluate(timer / duration);
        nodes->transform->rotation.SetValue(0 - angle * progress);
        co_await NextFrame();
        if (!self) co_return;
    }
    cellList.at(index)->FindNode(nodes->segmentAnimator)->stringBoolValue.SetValue({"Complete", true});
    co_await RealSeconds(completeSeconds);
    if (!self) co_return;
    // The prize is set while spinning is still true, so the buttons come back only once rewardSpin
    // holds it.
    SetReward(index);
    spinning = false;
    UpdateButton();
}

// Currency prizes get a deferred change of their single value, which ApplyReward releases. Free
// spins and boosts have none, as ApplyReward hands them over directly.
void SpinDialog::SetReward(int index) {
    rewardSpin = gameManager->SpinList().at(index);
    const MetaDataStorageIdleSpin& row = *rewardSpin;
    if (row.type == SpinType::HardCurrency) {
        rewardChange = MakeShared<DeferredHardCurrencyChange>(*gameManager, row.value);
    } else if (row.type == SpinType::Reward) {
        rewardChange = MakeShared<DeferredCurrencyChange>(*gameManager, RewardOf(row));
    }
    if (rewardChange) rewardChange->SetSource(ResourceItemType::Daily, spinSource);
    // Another dialog, such as the welcome back, took the screen while the wheel turned: it keeps it, and the prize is
    // paid as though its page had been left.
    if (panel->CurrentMenuState() != MenuState::Spin1) return ApplyReward({});
    nodes->rewardPrefab->prefab.SetValue(row.rewardPrefab);
    nodes->duration->SetDuration(row.value);
    nodes->value->SetNumber(row.value);
    nodes->reward->SetNumber(RewardOf(row));
    panel->SetCurrentMenuState(MenuState::Spin2);
    // The wheel may have been brought back over a prize that was never collected, whose watch is still there: left
    // beside the new one, it would outlive the collect and then pay a prize that is gone.
    panel->MenuStateHasChanged.Remove(closeWatch);
    closeWatch = panel->MenuStateHasChanged.Add(this, &SpinDialog::CheckClose);
    gameManager->RegisterSpinAdvertButton();
}

// The multiplier is set only in the first callback. The second shows the same page with the prize
// as it was, so collecting then pays it once.
void SpinDialog::MultiplierPressed() {
    const auto doubled = [this] {
        const MetaDataStorageIdleSpin& row = *rewardSpin;
        multiplier = gameManager->Globals()->spinRewardMultiplier;
        nodes->rewardPrefab->prefab.SetValue(row.rewardMultipliedPrefab);
        nodes->duration->SetDuration(multiplier * row.value);
        nodes->value->SetNumber(multiplier * row.value);
        nodes->reward->SetNumber(RewardOf(row) * multiplier);
        panel->SetCurrentMenuState(MenuState::Spin3);
    };
    gameManager->SpinAdvert(Bind(this, doubled), Bind(this, [this] { panel->SetCurrentMenuState(MenuState::Spin3); }),
                            true);
}

void SpinDialog::CollectPressed() {
    // Removed before paying: ApplyReward empties rewardSpin, and a watch left behind would run on
    // the next exit from the wheel and find no prize.
    panel->MenuStateHasChanged.Remove(closeWatch);
    ApplyReward(Bind(this, &SpinDialog::Open));
}

// Leaving the wheel pays the prize as well, with no follow-up, so the wheel is not reopened over
// the page the player went to.
void SpinDialog::CheckClose() {
    if (ShowsWheel(panel->CurrentMenuState())) return;
    panel->MenuStateHasChanged.Remove(closeWatch);
    ApplyReward({});
}

// The wallet tells analytics of each payment, so the deferred part and the extra share are logged as they are paid.
void SpinDialog::ApplyReward(Action<> followUp) {
    // A prize that cannot be paid stays won.
    if (!Payable(rewardSpin->type))
        throw NotImplementedError("Spin type: " + EnumName(rewardSpin->type) + ": is not yet implemented");
    // Prize and multiplier are taken out before payment, so the next prize starts again from a
    // multiplier of 1.
    const Shared<MetaDataStorageIdleSpin> row = std::exchange(rewardSpin, nullptr);
    const int times = std::exchange(multiplier, 1);
    switch (row->type) {
        case SpinType::FreeSpin:
            // With 1 spin left, a prize of 2 and a multiplier of 3, the count becomes 1 + 3 * 2 =
            // 7.
            gameManager->SetDailySpinCount(Saturate(gameManager->DailySpinCount() + double(times) * row->value));
            UpdateButton();
            if (followUp) followUp();
            return;
        case SpinType::Reward:
            // Only the extra share is paid here, as the deferred change holds the first. A gem
            // prize of 10 at multiplier 3 pays 20 directly and 10 on release; at multiplier 1 the
            // extra share is 0.
            gameManager->ChangeSoftCurrency((times - 1) * RewardOf(*row), ResourceItemType::Daily, spinSource);
            break;
        case SpinType::HardCurrency:
            gameManager->ChangeHardCurrency((times - 1) * row->value, ResourceItemType::Daily, spinSource);
            break;
        case SpinType::EarningsBoost:
            gameManager->ForcePowerUp(PowerUpType::EarningsBoostStack, static_cast<float>(times * row->value));
            if (followUp) followUp();
            return;
        default: return;  // not reached
    }
    // Only the currencies get here. Their follow-up waits for the collect effect, while free spins
    // and boosts run theirs at once.
    panel->DelayedActionBlocked(nodes->collectEffectDelay->AssignedValue(), std::move(followUp));
    // Taking the change out of the field keeps it from being released a second time.
    if (const Shared<DeferredChange> change = std::exchange(rewardChange, nullptr))
        change->Release(CurrencyAwardEffect::Burst);
}

}
