#pragma once

#include "framework/core/scenes/scene_initialiser.h"
#include "template/prelude.h"

namespace Template {

class TemplateSaveGameManager;

/// Carries the saved game and the advert platform, and nothing else of the template, back to the first scene.
class RestartInitialiser : public SceneInitialiser {
public:
    /// Both are the saved game that the restart carries over.
    Ref<SaveGameManager> GetSaveGameManager() const override;
    const Ref<TemplateSaveGameManager>& GetTemplateSaveGameManager() const { return saveGameManager; }

protected:
    void OnInitialise() override;
    void OnLoadingComplete() override;

private:
    Ref<TemplateSaveGameManager> saveGameManager;
};

}
