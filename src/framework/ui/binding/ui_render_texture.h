#pragma once

#include "framework/core/managed/managed_object.h"
#include "framework/ui/binding/ui_render_texture_manager.h"

namespace Engine {
class RenderTexture;
}

namespace Zelvoran::Ui {

/// One picture of a template, rendered off screen. Each set-up makes a new texture and a new copy of the template.
class UiRenderTexture : public ManagedBehaviour<UiRenderTextureManager> {
public:
    /// What is pictured, where it stands before the camera, and the camera's settings. A set-up changes only the
    /// settings it names: the others keep what an earlier one gave them.
    struct Shot {
        Shared<GameObject> prefab;
        Vector3 offset;
        /// No rotation at all, until a set-up gives one.
        Quaternion rotation{0, 0, 0, 0};
        float near = 0;
        float far = 0;
        float fov = 0;
        bool orthographic = false;
        float orthographicSize = 0;
    };

    /// From then on only `SetupUi` is allowed, and before then only the other two.
    void ConfigureForUi() { ui = true; }
    void Setup(int width, int height, const Shared<GameObject>& targetPrefab, Vector3 targetOffset,
               Quaternion targetRotation, float cameraNearClip, float cameraFarClip, float cameraFov);
    void SetupOrthographic(int width, int height, const Shared<GameObject>& targetPrefab, Vector3 targetOffset,
                           Quaternion targetRotation, float cameraNearClip, float cameraFarClip, float cameraSize);
    void SetupUi(int width, int height, const Shared<GameObject>& uiPrefabTarget);

    void Render() { GetManager()->Render(*this); }
    Shared<Engine::RenderTexture> RenderAndRelease();

    bool Ui() const { return ui; }
    const Shot& GetShot() const { return shot; }
    const Shared<GameObject>& Prefab() const { return shot.prefab; }
    Vector3 Offset() const { return shot.offset; }
    Quaternion Rotation() const { return shot.rotation; }
    bool Orthographic() const { return shot.orthographic; }
    float OrthographicSize() const { return shot.orthographicSize; }
    float Near() const { return shot.near; }
    float Far() const { return shot.far; }
    float Fov() const { return shot.fov; }
    const Ref<GameObject>& PrefabInstance() const { return prefabInstance; }
    const Shared<Engine::RenderTexture>& Texture() const { return texture; }

    void OnShutdown() override;

private:
    void Prepare(int width, int height, const Shared<GameObject>& targetPrefab, Vector3 targetOffset,
                 Quaternion targetRotation, float nearClip, float farClip);

    Shot shot;
    Ref<GameObject> prefabInstance;
    Shared<Engine::RenderTexture> texture;
    bool ui = false;
};

}
