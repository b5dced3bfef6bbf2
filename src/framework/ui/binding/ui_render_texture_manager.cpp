/*
 * Photographs templates into textures with one shared camera, inside a scene of its own. The first
 * call to `CreateRenderTexture` builds that scene, `SetupRenderTexture` places a copy of the
 * template under a target, and `Render` switches that target on just long enough for one picture.
 * Camera, canvas and layer are shared by all targets, so nothing may rely on settings left by an
 * earlier picture. When the last target is released the scene is unloaded, and the next target
 * builds a new one.
 */
#include "framework/ui/binding/ui_render_texture_manager.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_raycaster.h"
#include "framework/core/scenes/scene_initialiser.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/ui/binding/ui_render_texture.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiRenderTextureManager);

Ref<UiRenderTexture> UiRenderTextureManager::CreateRenderTexture(bool ui, bool persistDeactivate) {
    const Shared<UiRenderTexture> target = CreateTargetObject(ui)->AddComponent<UiRenderTexture>();
    // Done before the caller sees the target, because this decides which of the set-up methods it
    // may use.
    if (ui) target->ConfigureForUi();
    RegisterManagedBehaviour(target);
    if (persistDeactivate) PersistManagedObject(target);
    return target;
}

Ref<GameObject> UiRenderTextureManager::SetupRenderTexture(const UiRenderTexture& renderTexture) const {
    const UiRenderTexture::Shot& shot = renderTexture.GetShot();
    // The offset is added to the target's own position and does not turn with the target: a target
    // at (1, 0, 0) with an offset of (0, 0, 5) puts the copy at (1, 0, 5).
    const Ref<GameObject> instance = Engine::Instantiate(
        *shot.prefab,
        {renderTexture.GetGameObject(), renderTexture.GetTransform().Position() + shot.offset, shot.rotation});
    // The camera draws this one layer, so a copy left on the template's own layers would be
    // missing from the picture.
    MoveToRenderLayer(*instance);
    return instance;
}

void UiRenderTextureManager::Render(const UiRenderTexture& target) const {
    const UiRenderTexture::Shot& shot = target.GetShot();
    // Targets rest inactive. They all share the camera's layer, so switching on this one alone
    // keeps the others out of its picture.
    target.GetGameObject().SetActive(true);
    renderCamera->nearClip = shot.near;
    renderCamera->farClip = shot.far;
    renderCamera->targetTexture = target.Texture();
    renderCamera->orthographic = shot.orthographic;
    renderCamera->orthographicSize = shot.orthographicSize;
    renderCamera->fieldOfView = shot.fov;
    renderCamera->Render();
    target.GetGameObject().SetActive(false);
}

void UiRenderTextureManager::Release(UiRenderTexture& renderTexture) {
    ReleaseManagedObject(&renderTexture);
    // Counted after the release, so that the last target finds zero.
    if (ManagedCount() == 0) Finish();
}

void UiRenderTextureManager::Prepare() {
    // Looked up before anything is created: if the layer is missing, no scene is left behind and
    // `Prepared` stays false.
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
    // Disabled, so that it draws when `Render` asks and not with every frame.
    renderCamera->SetEnabled(false);
    renderCamera->clear = Engine::CameraClear::Colour;
    renderCamera->backgroundColour = Colour::Clear();
    renderCamera->cullingMask = Engine::LayerMask::Of(renderLayer);

    canvasObject->SetLayer(renderLayer);
    renderCanvas = canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->AddComponent<Engine::CanvasRaycaster>();
    renderCanvas->SetMode(Engine::Canvas::Mode::Camera);
    renderCanvas->SetWorldCamera(renderCamera);
    // Midway between the clipping planes of a UI target.
    renderCanvas->SetPlaneDistance(100);
}

Ref<GameObject> UiRenderTextureManager::CreateTargetObject(bool ui) {
    if (!Prepared()) Prepare();
    const Ref<GameObject> target = scene->CreateGameObject("RenderTexture Target");
    if (ui) {
        const Ref<Engine::RectTransform> rectangle = target->AddComponent<Engine::RectTransform>();
        // The parent comes before `Fill`, since the canvas is what the rectangle has to fill.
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
    // Goes down the whole tree, as a layer set on a parent does not pass to its children.
    for (const Shared<GameObject>& child : root.Children()) MoveToRenderLayer(*child);
}

void UiRenderTextureManager::Finish() {
    renderCamera->targetTexture = nullptr;
    // Emptying `scene` makes `Prepared` false, which lets a later target build everything again.
    std::exchange(scene, nullptr)->Unload(false);
    renderCamera = nullptr;
    renderCanvas = nullptr;
}

}
