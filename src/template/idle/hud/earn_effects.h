#pragma once

#include "template/data/idle_enumerations.h"
#include "template/prelude.h"

namespace Engine {
class Animator;
}
namespace Zelvoran::Ui {
class UiDataStorageNodeEnable;
class UiDataStorageNodeTransform;
class UiManager;
}

namespace Template {

class IdleTemplateGameManager;
class MainMenuPanel;

/// What makes earning visible on the heads-up display: coins and gems that fade out where an award was made, and coins
/// that fly from a building that has been paid to the counter.
class EarnEffects : public Tracked {
public:
    /// One coin or gem of the display. Its cell is never removed, and is reused once the fade has ended. The panel
    /// keeps them, and stops them when it lets them go.
    class UIEarnEffect : public Tracked {
    public:
        /// Seconds of the fade.
        static constexpr float Duration = 2;

        UIEarnEffect(MainMenuPanel& panel, Shared<Ui::UiDataStorageNodeTransform> transform,
                     Shared<Ui::UiDataStorageNodeEnable> enable, bool hardCurrency);

        void Trigger(Vector3 position);
        void Stop();
        bool Active() const { return fade.IsRunning(); }
        bool HardCurrency() const { return hardCurrency; }
        MainMenuPanel& Panel() const { return *panel; }
        const Shared<Ui::UiDataStorageNodeTransform>& Transform() const { return transform; }
        const Shared<Ui::UiDataStorageNodeEnable>& Enable() const { return enable; }
        /// The panel's UI manager, on whose clock the fade runs.
        Ui::UiManager& Manager() const;

    private:
        Routine Fade();
        void Hide();

        Ref<MainMenuPanel> panel;
        Shared<Ui::UiDataStorageNodeTransform> transform;
        Shared<Ui::UiDataStorageNodeEnable> enable;
        bool hardCurrency;
        RoutineHandle fade;
    };

    static constexpr int PrecachedEffects = 10;
    static constexpr float CoinInterval = 0.2f;

    EarnEffects(MainMenuPanel& panel, IdleTemplateGameManager& gameManager);

    /// Makes the effects that fly to the counter ahead of need.
    void Precache() const;
    /// One coin or gem each `CoinInterval`, from a screen point.
    void FlyOut(bool hardCurrency, int count, Vector3 position);
    void OnProcessProduct(int count, double value, const Ref<Engine::Object>& referenceObject, AreaId areaId);
    void TriggerEarnEffect(double amount, Vector3 worldPosition, const Ref<Engine::Animator>& bounceAnimator);
    /// Of an object or of a component's object; none for anything else.
    static std::optional<Vector3> GetReferenceObjectPosition(const Ref<Engine::Object>& referenceObject);

    const std::vector<std::unique_ptr<UIEarnEffect>>& List(bool hardCurrency) const;

private:
    void OneCoin(bool hardCurrency, Vector3 position);
    /// Of the coins that fly to the counter; none when the display has none.
    Shared<GameObject> Template() const;

    Ref<MainMenuPanel> panel;
    Ref<IdleTemplateGameManager> gameManager;
};

}
