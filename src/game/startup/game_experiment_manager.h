/*
 * Gives typed access to the template's start-up objects. The experiment manager is reached through
 * the scene initialiser, which is cast anew on each call and never stored.
 */
#pragma once

#include "framework/core/manager.h"
#include "game/prelude.h"
#include "template/startup/base_template_initialiser.h"

namespace Game {

/// The game adds no experiment variables to the template's.
class GameExperimentManager : public Manager {
public:
    Ref<BaseTemplateInitialiser> TemplateInitialiser() const { return GetInitialiser().As<BaseTemplateInitialiser>(); }
    Ref<BaseTemplateExperimentManager> ExperimentManager() const {
        return TemplateInitialiser()->BaseExperimentManager();
    }
    void Initialise();
};

}
