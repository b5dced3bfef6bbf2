#pragma once

#include "game/world/forward.h"

namespace Engine {
class ClipPlayer;
class WorldLabel;
}

namespace Game {

/// The coins that float up from a character who has just paid. It leaves the character, so as not to turn with it.
class CharacterMoneyCollect : public Engine::Component {
public:
    static void Describe(Reflect<CharacterMoneyCollect>& type);

    void Setup(const Engine::Camera& camera);
    /// Shows nothing while the character is off screen.
    void CollectMoney(const std::string& amount);

private:
    Ref<Engine::ClipPlayer> coinAnimation;
    Ref<Engine::Renderer> parentRenderer;
    Ref<Engine::WorldLabel> coins;
    Ref<Engine::WorldLabel> coinsShadow;
    Shared<Transform> coinsEffect;
};

}
