#pragma once

#include "template/ui/idle_main_menu_data.h"

namespace Template {

class DeferredCurrencyChange;
class IdleTemplateGameManager;
class MainMenuPanel;

/// The dialog that pays for the time away, and the campaign's, which buys more of that time.
/// Its buttons are bound once; what they do follows from the menu state.
class OfflineDialog : public Tracked {
public:
    OfflineDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager);

    /// The largest unit only, such as "3d " or "45s". Exactly one day, hour or minute is given in the next smaller
    /// unit.
    static std::string FormatTimeOffline(int displayDuration);
    /// A shown larger unit clears every smaller one.
    static void LimitUnits(bool& showDays, bool& showHours, bool& showMinutes, bool& showSeconds);
    void ShowCampaign();
    void UpdateCampaign();
    /// A failure of one of its four steps is reported as that step's, and the steps after it are skipped.
    void OnOnline(int duration, const Shared<DeferredCurrencyChange>& reward, int realDuration, int maximumDuration);

private:
    void ShowReward(MenuState page, const Shared<DeferredCurrencyChange>& reward);
    void OpenManager();
    void Collect();
    void WatchAdvert();
    void Close();

    Ref<MainMenuPanel> panel;
    Ref<IdleTemplateGameManager> gameManager;
    Shared<UiDataPanelIdleMainMenu> nodes;
    /// Empty once collected. A reward that is never collected is paid at the next launch.
    Shared<DeferredCurrencyChange> shownReward;
    /// The reward of the return that put the dialog up, which the manager's route pays; a newer one waits.
    Shared<DeferredCurrencyChange> eventReward;
    bool missedEarnings = false;
    /// The share of the latest return, which the bar fills to once a state animation has completed.
    float progressShare = 0;
    EventToken progressToken;
};

}
