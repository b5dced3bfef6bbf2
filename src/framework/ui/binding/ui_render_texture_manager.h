#pragma once

#include "framework/core/manager.h"
#include "framework/core/scenes/scene_interface.h"

namespace Engine {
class Camera;
class Canvas;
}

namespace Zelvoran::Ui {

class UiRenderTexture;

/// Renders templates into textures, in a hidden scene that exists only while there is a target.
class UiRenderTextureManager : public Manager {
public:
    static constexpr const char* RenderLayerName = "RenderTexture";

    Ref<UiRenderTexture> CreateRenderTexture(bool ui, bool persistDeactivate = false);
    /// Copies the target's template into the hidden scene.
    Ref<GameObject> SetupRenderTexture(const UiRenderTexture& renderTexture) const;
    void Render(const UiRenderTexture& target) const;
    /// Releasing the last target takes the scene down.
    void Release(UiRenderTexture& renderTexture);

private:
    /// An inactive object for a new target: filling the canvas for `ui`, else under the camera.
    Ref<GameObject> CreateTargetObject(bool ui);
    /// Hides a tree from every camera but the render camera.
    void MoveToRenderLayer(GameObject& root) const;
    /// Takes the scene down, after the last target has gone.
    void Finish();

    Ref<Engine::Camera> renderCamera;
    bool Prepared() const { return static_cast<bool>(scene); }
    void Prepare();

    Shared<IScene> scene;
    Ref<Engine::Canvas> renderCanvas;
    int renderLayer = 0;
};

}
