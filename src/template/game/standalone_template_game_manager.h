#pragma once

#include "template/game/basic_template_game_manager.h"

namespace Template {

class StandaloneTemplateInitialiser;

/// The base of the game manager of a game without the idle economy.
class StandaloneTemplateGameManager : public BasicTemplateGameManager {
public:
    std::string GameManagerKey() const override { return "StandaloneGameManager"; }
    Ref<StandaloneTemplateInitialiser> GetTemplateInitialiser() const;
};

}
