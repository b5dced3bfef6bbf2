/*
 * Answers processed payments with pooled popups above their source. OnStart subscribes to the game
 * manager and fills the pool; an event then takes a popup, which shows its text and hands itself
 * back after its lifetime.
 */
#include "game/ui/hud/cash_ui_feedback.h"

#include "base/number_format.h"
#include "base/reflection.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/text/world_label.h"
#include "template/idle/hud/earn_effects.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::CoinsPopUp);
REGISTER_TYPE(Game::CashUIFeedback);

namespace Game {

void CoinsPopUp::Describe(Reflect<CoinsPopUp>& type) {
    type.Field("Text", &CoinsPopUp::text).Required();
    type.Field("lifetime", &CoinsPopUp::lifetime);
}

void CoinsPopUp::ShowMoneyEarned(const std::string& ammount, Quaternion rot) {
    text->SetText(ammount);
    // Starting at scale zero keeps the text from flashing at its old size before the animation
    // grows it.
    text->GetTransform().SetLocalScale(Vector3(0));
    text->GetTransform().SetRotation(rot);
    GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
    // Started after the object is active again, since switching it off ends a wait that is
    // running.
    StartRoutine(ReturnLater());
}

void CoinsPopUp::Recycle() {
    text->GetTransform().SetLocalScale(Vector3(0));
    GetGameObject().SetActive(false);
}

Routine CoinsPopUp::ReturnLater() {
    co_await Seconds(lifetime);
    Pool::Recycle(*this);
}

void CashUIFeedback::Describe(Reflect<CashUIFeedback>& type) {
    type.Field("coins", &CashUIFeedback::coins).Required();
    type.Field("cam", &CashUIFeedback::cam);
}

void CashUIFeedback::OnStart() {
    idleGameManager = Engine::FindComponent<IdleTemplateGameManager>();
    idleGameManager->ProductHasProcessed.Add(this, &CashUIFeedback::OnProductProcessed);
    Pool::Precache<CoinsPopUp>(*coins, PrecachedPopUps);
}

void CashUIFeedback::OnProductProcessed(int, double value, const Ref<Engine::Object>& referenceObject, AreaId) {
    const std::optional<Vector3> position = EarnEffects::GetReferenceObjectPosition(referenceObject);
    // A payment whose source has no position gets no popup.
    if (!position) return;
    const Ref<CoinsPopUp> popUp = Pool::GetObject<CoinsPopUp>(
        *coins, GetGameObject(), *position + Direction::up * Height, FromEuler({45, 45, 0}));
    const std::string text = idleGameManager->GetWorldCurrencyPrefix(idleGameManager->World()) + FormatNumber(value);
    // Taking the camera's own rotation keeps the text flat to the screen.
    popUp->ShowMoneyEarned(text, cam->GetTransform().Rotation());
}

}
