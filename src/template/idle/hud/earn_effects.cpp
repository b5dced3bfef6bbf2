/*
 * Shows earnings on the menu in two separate ways. A processed product sends a pooled EarnEffect
 * from the sold object's world position, and that effect reports currency increments back to the
 * game manager. FlyOut instead staggers coins built from cloned UI list cells, which fade out and
 * are then reused. Those cells live in two lists on the panel, one for each currency kind.
 */
#include "template/idle/hud/earn_effects.h"

#include "engine/animation/animator.h"
#include "framework/ui/binding/all_nodes.h"
#include "template/idle/hud/main_menu_panel.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/ui/earn_effect.h"
#include "template/utilities/pool.h"

namespace Template {

EarnEffects::UIEarnEffect::UIEarnEffect(MainMenuPanel& panel, Shared<Ui::UiDataStorageNodeTransform> transform,
                                        Shared<Ui::UiDataStorageNodeEnable> enable, bool hardCurrency)
    : panel(panel), transform(std::move(transform)), enable(std::move(enable)), hardCurrency(hardCurrency) {}

Ui::UiManager& EarnEffects::UIEarnEffect::Manager() const { return *panel->GetManager(); }

void EarnEffects::UIEarnEffect::Trigger(Vector3 position) {
    // An effect can be triggered again while still fading; without this stop, two routines would
    // lower the same weight and the coin would vanish too early.
    fade.Stop();
    transform->screenPosition.SetValue(position);
    transform->screenPositionWeight = 1;
    enable->enabledSelf.SetValue(true);
    fade = Manager().StartRoutine(Fade());
}

void EarnEffects::UIEarnEffect::Stop() {
    if (!Active()) return;
    fade.Stop();
    Hide();
}

// The weight falls by half a unit each second of the UI's clock.
Routine EarnEffects::UIEarnEffect::Fade() {
    while (transform->screenPositionWeight > epsilon) {
        // Scaling by the frame's time keeps the fade equally long at any frame rate. The last step
        // may overshoot: a weight of 0.03 less a step of 0.05 leaves -0.02, which ends the loop
        // and is reset to 0 by Hide.
        transform->screenPositionWeight -= Manager().DeltaTime() / Duration;
        co_await NextFrame();
    }
    Hide();
}

void EarnEffects::UIEarnEffect::Hide() {
    transform->screenPositionWeight = 0;
    enable->enabledSelf.SetValue(false);
}

EarnEffects::EarnEffects(MainMenuPanel& panel, IdleTemplateGameManager& gameManager)
    : panel(panel), gameManager(gameManager) {
    // From here on sales reach OnProcessProduct through the event; no further call is needed to
    // start the effects.
    gameManager.ProductHasProcessed.Add(this, &EarnEffects::OnProcessProduct);
}

const std::vector<std::unique_ptr<EarnEffects::UIEarnEffect>>& EarnEffects::List(bool hardCurrency) const {
    return hardCurrency ? panel->earnHardCurrencyUiEffectList : panel->earnSoftCurrencyUiEffectList;
}

void EarnEffects::Precache() const {
    if (const Shared<GameObject> prefab = Template()) Pool::Precache<EarnEffect>(*prefab, PrecachedEffects);
}

// Gives null when no prefab is bound, so callers must check before using it.
Shared<GameObject> EarnEffects::Template() const {
    return panel->PanelData->softCurrencyEarnEffectPrefab->prefab.ValueOr(nullptr);
}

void EarnEffects::FlyOut(bool hardCurrency, int count, Vector3 position) {
    // Coins start one interval apart: a count of 3 gives delays of 0, 1 and 2 times CoinInterval.
    // A count of zero or less schedules nothing.
    for (int i = 0; i < count; ++i) {
        panel->DelayedAction(static_cast<float>(i) * CoinInterval,
                             Bind(this, [this, hardCurrency, position] { OneCoin(hardCurrency, position); }));
    }
}

void EarnEffects::OneCoin(bool hardCurrency, Vector3 position) {
    auto& list = hardCurrency ? panel->earnHardCurrencyUiEffectList : panel->earnSoftCurrencyUiEffectList;
    // The first inactive effect is reused, so a list grows only when all its coins are in flight
    // at once, and its size settles at the highest number seen together.
    const auto idle = std::ranges::find_if(list, [](const auto& effect) { return !effect->Active(); });
    UIEarnEffect* effect = idle != list.end() ? idle->get() : nullptr;
    if (!effect) {
        const UiDataPanelIdleMainMenu& nodes = *panel->PanelData;
        const auto cell = panel->GetManager()->CloneListElement<Ui::UiDataStorageNodeCell>(
            *panel, hardCurrency ? *nodes.earnHardCurrencyUiList : *nodes.earnSoftCurrencyUiList);
        // The panel's nodes serve as keys to find their counterparts inside the new cell, giving
        // each coin a transform and enable of its own.
        const auto transform =
            cell->FindNode(hardCurrency ? nodes.earnHardCurrencyUiTransform : nodes.earnSoftCurrencyUiTransform);
        const auto enable = cell->FindNode(hardCurrency ? nodes.earnHardCurrencyEnable : nodes.earnSoftCurrencyEnable);
        if (!transform || !enable) throw InvalidOperationError("An earn effect's cell lacks its transform or enable");
        // The list owns the effect through a unique_ptr, so its address stays the same when the
        // vector grows. The running Fade routine depends on that, since it keeps using the object
        // across frames.
        effect = list.emplace_back(std::make_unique<UIEarnEffect>(*panel, transform, enable, hardCurrency)).get();
    }
    effect->Trigger(position);
}

void EarnEffects::OnProcessProduct(int, double value, const Ref<Engine::Object>& referenceObject, AreaId) {
    if (!gameManager->SupportsEarnEffect()) return;
    if (const std::optional<Vector3> position = GetReferenceObjectPosition(referenceObject))
        TriggerEarnEffect(value, *position, gameManager->SoftBounceAnimator());
}

// Accepts a game object or a component, whose own transform is used. Any other reference gives
// nullopt, and the sale then passes without an effect.
std::optional<Vector3> EarnEffects::GetReferenceObjectPosition(const Ref<Engine::Object>& referenceObject) {
    if (const Ref<GameObject> object = referenceObject.As<GameObject>()) return object->GetTransform().Position();
    if (const Ref<Engine::Component> component = referenceObject.As<Engine::Component>())
        return component->GetTransform().Position();
    return std::nullopt;
}

// A display without the template sells on without the coins.
void EarnEffects::TriggerEarnEffect(double amount, Vector3 worldPosition, const Ref<Engine::Animator>& bounceAnimator) {
    const Shared<GameObject> prefab = Template();
    if (!prefab) return;
    const Ref<GameObject> canvas = panel->CanvasObjects().at(2);
    const Ref<EarnEffect> effect = Pool::GetObject<EarnEffect>(*prefab, canvas);
    if (!effect) throw InvalidOperationError("The earn effect's template has no EarnEffect");
    effect->MoveToTarget(*gameManager, amount, worldPosition, bounceAnimator,
                         Bind(gameManager.Get(), [game = gameManager](double increment, bool animate) {
                             game->OnIncrementSoftCurrency(increment, animate);
                         }));
}

}
