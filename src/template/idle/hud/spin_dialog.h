#pragma once

#include "template/ui/idle_main_menu_data.h"

namespace Template {

class DeferredChange;
class IdleTemplateGameManager;
class MainMenuPanel;
class MetaDataStorageIdleSpin;

/// The daily spin: a wheel of weighted segments, a few free spins a day, a video for one more, and a second video that
/// multiplies the prize. Its buttons are bound once, each on the page that shows it.
class SpinDialog : public Tracked {
public:
    static constexpr float SpinDuration = 4;
    static constexpr float SpinLoops = 3;

    SpinDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager);

    /// The first segment whose weight covers what is left of `draw` after the weights before it, or -1 when none does.
    static int PickSegment(const std::vector<int>& weights, int draw);
    /// How far the wheel turns, in degrees, to stop on segment `index` of `count`. `jitter`, from -1 to 1, moves the
    /// stop by up to 45% of a segment either way.
    static float TargetAngle(int index, int count, float loops, float jitter);

    /// Shows the wheel with fresh prizes.
    void Open();
    bool Spinning() const { return spinning; }
    /// A prize won and not yet collected, with the multiplier that it has.
    const Shared<MetaDataStorageIdleSpin>& RewardSpin() const { return rewardSpin; }
    int Multiplier() const { return multiplier; }

private:
    /// What a segment is worth now; coins follow the station's earnings.
    double RewardOf(const MetaDataStorageIdleSpin& row) const;
    std::vector<int> Weights() const;
    void UpdateButton();
    void OnOpened();
    void OnClosed();
    void SpinPressed();
    void StartSpin();
    Routine SpinRoutine(int index, float duration, float loops);
    void SetReward(int index);
    void MultiplierPressed();
    void CollectPressed();
    void CheckClose();
    void ApplyReward(Action<> followUp);

    Ref<MainMenuPanel> panel;
    Ref<IdleTemplateGameManager> gameManager;
    Shared<UiDataPanelIdleMainMenuSpin> nodes;
    Shared<MetaDataStorageIdleSpin> rewardSpin;
    int multiplier = 1;
    Shared<DeferredChange> rewardChange;
    std::vector<Shared<Ui::UiDataStorageNodeCell>> cellList;
    int openDailySpinCount = 0;
    bool spinning = false;
    EventToken stateWatch;
    EventToken closeWatch;
};

}
