/*
 * Turns a return from an absence into a reward page and follows the reward until it is collected,
 * handed to an advert or settled on the way to the manager. OnOnline puts the reward up, and each
 * of those routes empties shownReward, so a second press finds nothing to pay. UpdateCampaign
 * redraws the campaign hours and may swap a newer reward into the first page. The panel holds the
 * state that links these steps: the current page, the advert flag and the full time away.
 */
#include "template/idle/hud/offline_dialog.h"

#include "framework/ui/binding/all_nodes.h"
#include "template/idle/deferred_change.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/hud/manager_dialog.h"
#include "template/idle/idle_template_game_manager.h"

namespace Template {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 86400;
// Hours covered with a campaign count of 0. Each count adds one, so a count of 4 covers all six
// hours on display.
constexpr int hoursWithoutCampaign = 2;

// Puts the section name before the message and rethrows as InvalidOperationError, so callers no
// longer see the original type. Something thrown that is not a std::exception passes through
// unchanged.
template <class Step>
void Guarded(std::string_view section, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        throw InvalidOperationError(std::string(section) + error.what());
    }
}

// A reward that arrives while one of these is up is paid at the next start.
bool KeepsTheRewardWaiting(MenuState state) {
    switch (state) {
        case MenuState::Manager:
        case MenuState::OfflineRewards1:
        case MenuState::OfflineRewards2:
        case MenuState::LoadGame:
        case MenuState::SaveGame:
        case MenuState::Survey: return true;
        // Other pages, Campaign among them, give way to the reward page.
        default: return false;
    }
}

}

OfflineDialog::OfflineDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager)
    : panel(panel), gameManager(gameManager), nodes(panel.PanelData) {
    gameManager.OfflineEarningsAvailabilityHasChanged.Add(
        this, [this](bool available) { nodes->offlineReward.multiplierButton->pressEnabled.SetValue(available); });
    gameManager.CampaignAvailabilityHasChanged.Add(
        this, [this](bool available) { nodes->campaignButton->pressEnabled.SetValue(available); });
    nodes->offlineReward.collectButton->pressedAction.Add(this, &OfflineDialog::Collect);
    nodes->offlineReward.multiplierButton->pressedAction.Add(this, &OfflineDialog::WatchAdvert);
    nodes->campaignButton->pressedAction.Add(this, [this] {
        // The constructor's parameter hides the member of the same name and the lambda captures
        // only this, so the member has to be reached through this.
        this->gameManager->CampaignAdvert(Bind(this, [this](bool watched) {
            if (watched) UpdateCampaign();
        }));
    });
    // Asked once, at construction, whereas OnOnline asks again at each return.
    if (gameManager.ManagerAvailable())
        nodes->offlinePrefabButton->pressedAction.Add(this, &OfflineDialog::OpenManager);
}

// Splits the seconds into units and keeps the largest: 7384 is 2 hours, 3 minutes and 4 seconds,
// and gives "2h ". The special cases come first and ignore smaller remainders, so 86400 to 89999
// gives "24h " and 3600 to 3659 gives "60m ", while "60s" needs exactly 60.
std::string OfflineDialog::FormatTimeOffline(int displayDuration) {
    const int days = displayDuration / secondsPerDay;
    const int hours = displayDuration % secondsPerDay / secondsPerHour;
    const int minutes = displayDuration % secondsPerHour / secondsPerMinute;
    const int seconds = displayDuration % secondsPerMinute;
    const bool withinADay = displayDuration < secondsPerDay;
    if (!withinADay && displayDuration < 2 * secondsPerDay && hours == 0) return "24h ";
    if (withinADay && hours == 1 && minutes == 0) return "60m ";
    if (withinADay && hours == 0 && minutes == 1 && seconds == 0) return "60s";

    bool showDays = days > 0, showHours = hours >= 1, showMinutes = minutes >= 1;
    // Zero has no unit of its own, so without the second test the text would be empty instead of
    // "0s".
    bool showSeconds = seconds >= 1 || displayDuration == 0;
    LimitUnits(showDays, showHours, showMinutes, showSeconds);
    std::string text;
    if (showDays) text += std::to_string(days) + "d ";
    if (showHours) text += std::to_string(hours) + "h ";
    if (showMinutes) text += std::to_string(minutes) + "m ";
    if (showSeconds) text += std::to_string(seconds) + "s";
    return text;
}

void OfflineDialog::LimitUnits(bool& showDays, bool& showHours, bool& showMinutes, bool& showSeconds) {
    // Days are tested again on every line because this one may just have cleared the hours;
    // minutes and seconds would otherwise survive beside the days.
    if (showDays) showHours = false;
    if (showDays || showHours) showMinutes = false;
    if (showDays || showHours || showMinutes) showSeconds = false;
}

void OfflineDialog::ShowCampaign() {
    // The page changes before the update, so that the last step of UpdateCampaign no longer finds
    // the first reward page and does not switch back to it.
    panel->SetCurrentMenuState(MenuState::Campaign);
    UpdateCampaign();
    nodes->campaignButton->pressEnabled.SetValue(gameManager->CampaignAdvertAvailable());
}

void OfflineDialog::OnOnline(int duration, const Shared<DeferredCurrencyChange>& reward, int realDuration,
                             int maximumDuration) {
    nodes->timeOfflineText->text.SetValue(FormatTimeOffline(realDuration));
    // Stored before UpdateCampaign, which compares each hour with it. This part runs even when the
    // reward has to wait, so the campaign hours stay current.
    panel->fullOfflineDuration = realDuration;
    UpdateCampaign();
    if (panel->displayingOfflineAdvert || KeepsTheRewardWaiting(panel->CurrentMenuState())) return;

    Guarded("Section 1: ", [&] {
        // True only beyond the paid time plus the margin: with a maximum of 7200 and a margin of
        // 600, 7800 is not enough and 7801 is. Close uses the flag up.
        missedEarnings = realDuration > maximumDuration + MainMenuPanel::OfflineNotificationSuggestionTime;
        eventReward = reward;
        ShowReward(MenuState::OfflineRewards1, reward);
        nodes->offlineSelector->SetCurrentState(!gameManager->ManagerAvailable() ? OfflineState::Normal
                                                : gameManager->HasManager()      ? OfflineState::Manager
                                                                                 : OfflineState::ManagerAdvert);
        nodes->offlineReward.multiplierButton->pressEnabled.SetValue(gameManager->OfflineEarningsAdvertAvailable());
        nodes->offlineMultiplierText->SetNumber(gameManager->OfflineAdvertMultiplier());
    });
    Guarded("Section 2: ", [&] { gameManager->RegisterOfflineEarningsAdvertButton(); });
    Guarded("Section 3: ", [&] {
        // Run again now that the first reward page is up, since only then can the update replace
        // the reward shown with a newer one.
        UpdateCampaign();
        nodes->campaignButton->pressEnabled.SetValue(gameManager->CampaignAdvertAvailable());
    });
    if (!gameManager->ManagerAvailable()) return;
    Guarded("Section 4: ", [&] {
        panel->SetupManagerValues();
        // Time beyond the maximum without a manager does not count: 10800 away with maxima of 7200
        // and 28800 gives 0.25.
        progressShare = static_cast<float>(std::min(duration, gameManager->MaximumOfflineTime())) /
                        static_cast<float>(gameManager->MaximumManagedOfflineTime());
        // A handler still waiting reads progressShare when it runs, so it picks up the value just
        // stored and needs no second one beside it.
        if (progressToken) return;
        progressToken = nodes->menuStateSelector->stateCompleteAction.Add(this, [this](const std::string&) {
            nodes->menuStateSelector->stateCompleteAction.Remove(progressToken);
            panel->UpdateManagerProgress(0, progressShare);
        });
    });
}

void OfflineDialog::ShowReward(MenuState page, const Shared<DeferredCurrencyChange>& reward) {
    // The reward must not be null, as its amount is read at once.
    shownReward = reward;
    nodes->offlineReward.rewardText->SetNumber(reward->LinkedAmount());
    panel->SetCurrentMenuState(page);
}

void OfflineDialog::UpdateCampaign() {
    const int count = gameManager->CampaignCount();
    nodes->collectOfflinePopupToggle->SetCurrentBooleanState(false);
    const std::array hours = {std::pair(nodes->oneHourOfflineEarningText, nodes->oneHourOfflineAnimator),
                              std::pair(nodes->twoHourOfflineEarningText, nodes->twoHourOfflineAnimator),
                              std::pair(nodes->threeHourOfflineEarningText, nodes->threeHourOfflineAnimator),
                              std::pair(nodes->fourHourOfflineEarningText, nodes->fourHourOfflineAnimator),
                              std::pair(nodes->fiveHourOfflineEarningText, nodes->fiveHourOfflineAnimator),
                              std::pair(nodes->sixHourOfflineEarningText, nodes->sixHourOfflineAnimator)};
    for (int hour = 1; hour <= std::ssize(hours); ++hour) {
        const auto& [text, animator] = hours[hour - 1];
        const double earnings = gameManager->GetOfflineReward(hour * secondsPerHour, true);
        text->text.SetValue(gameManager->GetWorldCurrencyPrefix(0) + Ui::UiManager::ShortValue(earnings, "0"));
        // Not reached 1, reached but not covered 2, covered 0.
        const int state = panel->fullOfflineDuration < hour * secondsPerHour ? 1
                          : count < hour - hoursWithoutCampaign              ? 2
                                                                             : 0;
        // Reach is tested before cover. After 14400 seconds away with a count of 1, hours 1 to 3
        // get 0, hour 4 gets 2 because 1 is below 4 - 2, and hours 5 and 6 get 1.
        animator->stringIntValue.SetValue({"State", state});
    }
    const bool canBuyMore = count < IdleTemplateGameManager::MaximumCampaignCount;
    nodes->campaignTimeCount->SetCount(count);
    nodes->campaignBonusEnable->enabledSelf.SetValue(gameManager->CampaignBonusAvailable());
    nodes->campaignAdvertEnable->enabledSelf.SetValue(canBuyMore);
    if (canBuyMore) gameManager->RegisterCampaignAdvertButton();

    // A campaign hour, or a second absence, makes a new reward.
    const Shared<DeferredCurrencyChange>& newest = gameManager->NewOfflineReward();
    // Collect empties shownReward but leaves the page up until its delayed Close; the first test
    // keeps an update in that gap from putting a reward back on it.
    if (shownReward && newest && panel->CurrentMenuState() == MenuState::OfflineRewards1)
        ShowReward(MenuState::OfflineRewards1, newest);
}

void OfflineDialog::Collect() {
    if (!shownReward) return;
    // Serves both reward pages. The member is emptied before Release runs, so pressing again
    // during the delay pays nothing.
    std::exchange(shownReward, nullptr)->Release(CurrencyAwardEffect::Burst);
    panel->DelayedActionBlocked(nodes->offlineReward.collectEffectDelay->AssignedValue(),
                                Bind(this, &OfflineDialog::Close));
}

// Closed first, since an advert that cannot be shown completes inside the request. Closing asks for notifications
// where the time away warrants it, so collecting page two asks nothing more.
void OfflineDialog::WatchAdvert() {
    if (!shownReward || panel->CurrentMenuState() != MenuState::OfflineRewards1) return;
    // From here until the result arrives, OnOnline puts up no new reward page.
    panel->displayingOfflineAdvert = true;
    Close();
    // Emptied while the arguments are built, before the request runs. Clearing it afterwards would
    // wipe the final reward whenever the callback completes inside the call.
    gameManager->OfflineRewardAdvert(std::exchange(shownReward, nullptr),
                                     Bind(this, [this](bool, const Shared<DeferredCurrencyChange>& finalReward) {
                                         ShowReward(MenuState::OfflineRewards2, finalReward);
                                         // Cleared only after the second page is up, because that
                                         // page itself holds back new rewards and so leaves no gap
                                         // between the two guards.
                                         panel->displayingOfflineAdvert = false;
                                     }));
}

// The reward of this return is paid at once, without coins flying.
void OfflineDialog::OpenManager() {
    if (!shownReward || panel->CurrentMenuState() != MenuState::OfflineRewards1) return;
    // Both members start out as the same reward. If UpdateCampaign has since swapped in a newer
    // one, that one is dropped here without Release, and only the event's reward is paid.
    shownReward = nullptr;
    std::exchange(eventReward, nullptr)->Release(CurrencyAwardEffect::None);
    panel->ShowManager();
}

void OfflineDialog::Close() {
    panel->CloseAll();
    // Reading the flag also clears it, so one long absence leads to one request, whether Collect
    // or WatchAdvert closes the page.
    if (std::exchange(missedEarnings, false)) {
        gameManager->RequestEnableNotifications("offline_suggestion_title", "offline_suggestion_body", "enable_button");
    }
}

}
