/*
 * Acquires the advert and save game managers while initialising, then loads the first scene once
 * loading is complete.
 */
#include "template/startup/restart_initialiser.h"

#include "framework/core/scenes/scene_manager.h"
#include "template/adverts/template_advert_manager.h"
#include "template/saving/template_save_game_manager.h"

namespace Template {

REGISTER_TYPE(RestartInitialiser);

Ref<SaveGameManager> RestartInitialiser::GetSaveGameManager() const { return saveGameManager; }

void RestartInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    AcquireManager<TemplateAdvertManager>();
    // Kept for both getters, which have no save game manager to give before this has run.
    saveGameManager = AcquireManager<TemplateSaveGameManager>();
}

void RestartInitialiser::OnLoadingComplete() {
    SceneInitialiser::OnLoadingComplete();
    GetSceneManager()->LoadScene(GetSceneManager()->FirstSceneName());
}

}
