#include "framework/core/scenes/scene_initialiser.h"
#include "framework/core/scenes/scene_manager.h"
#include "template/adverts/template_advert_manager.h"
#include "template/saving/template_save_game_manager.h"

namespace Template {

/// Carries the saved game and the advert platform, and nothing else of the template, back to the first scene.
class RestartInitialiser : public SceneInitialiser {
public:
    Ref<SaveGameManager> GetSaveGameManager() const override { return saveGameManager; }

protected:
    void OnInitialise() override {
        SceneInitialiser::OnInitialise();
        AcquireManager<TemplateAdvertManager>();
        saveGameManager = AcquireManager<TemplateSaveGameManager>();
    }

    void OnLoadingComplete() override {
        SceneInitialiser::OnLoadingComplete();
        GetSceneManager()->LoadScene(GetSceneManager()->FirstSceneName());
    }

private:
    Ref<TemplateSaveGameManager> saveGameManager;
};

REGISTER_TYPE(RestartInitialiser);

}
