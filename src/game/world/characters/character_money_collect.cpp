/*
 * Shows the paid amount over a character by replaying one display that is kept for the purpose.
 * Setup has to run before CollectMoney: it finds the coin clip, hides it and moves the display
 * under a shared root. Each payment then brings the display back to the character's renderer,
 * restarts the clip and writes the amount.
 */
#include "game/world/characters/character_money_collect.h"

#include "base/reflection.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/text/world_label.h"
#include "engine/ui/canvas.h"

namespace Game {
namespace {

struct MoneyDisplays {
    Ref<GameObject> collectRoot;
};

// The root is searched for by name before a new one is made, and the slot keeps it for later
// calls.
GameObject& CollectRoot() {
    constexpr const char* name = "Money Collect";
    Ref<GameObject>& root = Engine::Slot<MoneyDisplays>().collectRoot;
    if (!root) root = Engine::FindObject(name);
    if (!root) {
        root = GameObject::Create(name);
        root->SetLayer(Engine::Layers::ui);
        root->AddComponent<Engine::Canvas>()->SetMode(Engine::Canvas::Mode::World);
    }
    return *root;
}

}

REGISTER_TYPE(Game::CharacterMoneyCollect);

void CharacterMoneyCollect::Describe(Reflect<CharacterMoneyCollect>& type) {
    // The first clip player below replaces it at set-up.
    type.Field("coinAnimation", &CharacterMoneyCollect::coinAnimation);
    type.Field("parentRenderer", &CharacterMoneyCollect::parentRenderer).Required();
    type.Field("coins", &CharacterMoneyCollect::coins).Required();
    type.Field("coinsShadow", &CharacterMoneyCollect::coinsShadow).Required();
    type.Field("coinsEffect", &CharacterMoneyCollect::coinsEffect);
}

void CharacterMoneyCollect::Setup(const Engine::Camera& camera) {
    coinAnimation = GetComponentInChildren<Engine::ClipPlayer>(true);
    coinAnimation->GetGameObject().SetActive(false);
    GetGameObject().SetParent(CollectRoot());
    // The facing is set just once, since CollectMoney changes only the position.
    GetTransform().SetRotation(LookRotation(camera.GetTransform().Forward()));
}

void CharacterMoneyCollect::CollectMoney(const std::string& amount) {
    if (!parentRenderer->IsVisible()) return;
    const Vector3 position = parentRenderer->GetTransform().Position();
    GetTransform().SetPosition(position);
    // Switching off and on again restarts the display even if the last payment is still showing.
    coinAnimation->GetGameObject().SetActive(false);
    coinAnimation->GetGameObject().SetActive(true);
    coinAnimation->Play();
    coins->SetText(amount);
    coinsShadow->SetText(amount);
    if (coinsEffect) Engine::Instantiate(*coinsEffect, {.position = position + Direction::up * 0.01f});
}

}
