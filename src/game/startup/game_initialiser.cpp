// What makes the template's start-up this game's. Only content names these classes.
#include "base/reflection.h"
#include "game/startup/game_experiment_manager.h"
#include "game/world/idle_game_manager.h"
#include "template/game/standalone_template_game_manager.h"
#include "template/startup/idle_template_initialiser.h"
#include "template/startup/runtime_configuration.h"

namespace Game {

void GameExperimentManager::Initialise() { RuntimeConfiguration::GetInstance(); }

namespace {

class GameIdleTemplateInitialiser : public IdleTemplateInitialiser {
    const TypeInfo& GameManagerType() const override { return TypeOf<IdleGameManager>(); }
    const TypeInfo& GameExperimentManagerType() const override { return TypeOf<GameExperimentManager>(); }
    void InitialiseGameExperiments() override {
        GetGameExperimentManager().Cast<GameExperimentManager>()->Initialise();
    }
};

/// For a game mode without the economy, which this game does not have.
class StandaloneGameManager : public StandaloneTemplateGameManager {
public:
    bool SoundEnabled() const override { throw NotImplementedError(); }
    void SetSoundEnabled(bool) override { throw NotImplementedError(); }
};

REGISTER_TYPE(GameIdleTemplateInitialiser);
REGISTER_TYPE(StandaloneGameManager);
REGISTER_TYPE(GameExperimentManager);

}
}
