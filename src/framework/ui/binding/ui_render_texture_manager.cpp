#include "framework/ui/binding/ui_render_texture_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_raycaster.h"
#include "framework/core/scenes/scene_initialiser.h"
#include "framework/core/scenes/scene_manager.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiRenderTextureManager);

void UiRenderTextureManager::Prepare() {
    const std::optional<int> layer = Engine::Layers::FromName(RenderLayerName);
    if (!layer) {
        throw InvalidOperationError("UiRenderTextureManager requires an assigned layer called \"RenderTexture\"");
    }
    renderLayer = *layer;

    const Ref<GameObject> cameraObject = GameObject::Create("RenderTexture Camera");
    const Ref<GameObject> canvasObject = GameObject::Create("RenderTexture Canvas");
    SceneManager& scenes = *GetInitialiser().Cast<SceneInitialiser>()->GetSceneManager();
    scene = scenes.CreateScene("uirendertexturescene", true, {cameraObject, canvasObject});

    cameraObject->SetLayer(renderLayer);
    renderCamera = cameraObject->AddComponent<Engine::Camera>();
    renderCamera->SetEnabled(false);
    renderCamera->clear = Engine::CameraClear::Colour;
    renderCamera->backgroundColour = Colour::Clear();
    renderCamera->cullingMask = Engine::LayerMask::Of(renderLayer);

    canvasObject->SetLayer(renderLayer);
    renderCanvas = canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->AddComponent<Engine::CanvasRaycaster>();
    renderCanvas->SetMode(Engine::Canvas::Mode::Camera);
    renderCanvas->SetWorldCamera(renderCamera);
}

Ref<GameObject> UiRenderTextureManager::CreateTargetObject(bool ui) {
    if (!Prepared()) Prepare();
    const Ref<GameObject> target = scene->CreateGameObject("RenderTexture Target");
    if (ui) {
        const Ref<Engine::RectTransform> rectangle = target->AddComponent<Engine::RectTransform>();
        target->SetParent(renderCanvas->GetGameObject(), false);
        rectangle->Fill();
    } else {
        target->SetParent(renderCamera->GetGameObject());
    }
    target->SetLayer(renderLayer);
    target->SetActive(false);
    return target;
}

void UiRenderTextureManager::MoveToRenderLayer(GameObject& root) const {
    root.SetLayer(renderLayer);
    for (const Shared<GameObject>& child : root.Children()) MoveToRenderLayer(*child);
}

void UiRenderTextureManager::Finish() {
    renderCamera->targetTexture = nullptr;
    std::exchange(scene, nullptr)->Unload(false);
    renderCamera = nullptr;
    renderCanvas = nullptr;
}

}
