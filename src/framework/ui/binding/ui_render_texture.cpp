/*
 * Sets up a shot of a prefab and renders it into a texture. One of the three setup methods comes
 * first, Setup and SetupOrthographic for ordinary targets and SetupUi for UI ones;
 * RenderAndRelease then draws and hands the texture over.
 */
#include "framework/ui/binding/ui_render_texture.h"

#include "engine/render/texture.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiRenderTexture);

void UiRenderTexture::Setup(int width, int height, const Shared<GameObject>& targetPrefab, Vector3 targetOffset,
                            Quaternion targetRotation, float cameraNearClip, float cameraFarClip, float cameraFov) {
    // Checked before Prepare, so a refused call leaves the texture, shot and instance as they
    // were.
    if (ui) throw InvalidOperationError("Cannot call Setup() on a UI render texture");
    Prepare(width, height, targetPrefab, targetOffset, targetRotation, cameraNearClip, cameraFarClip);
    shot.fov = cameraFov;
}

void UiRenderTexture::SetupOrthographic(int width, int height, const Shared<GameObject>& targetPrefab,
                                        Vector3 targetOffset, Quaternion targetRotation, float cameraNearClip,
                                        float cameraFarClip, float cameraSize) {
    if (ui) throw InvalidOperationError("Cannot call SetupOrthographic() on a UI render texture");
    Prepare(width, height, targetPrefab, targetOffset, targetRotation, cameraNearClip, cameraFarClip);
    shot.orthographic = true;
    shot.orthographicSize = cameraSize;
}

void UiRenderTexture::SetupUi(int width, int height, const Shared<GameObject>& uiPrefabTarget) {
    if (!ui) throw InvalidOperationError("Cannot call SetupUi() on a non-UI render texture");
    // The camera is fixed here: what lies nearer than 50 or further than 150 units is clipped.
    Prepare(width, height, uiPrefabTarget, {}, Quaternion(1, 0, 0, 0), 50, 150);
    shot.fov = 45;
}

Shared<Engine::RenderTexture> UiRenderTexture::RenderAndRelease() {
    Render();
    // Takes a share before the release, so that the result no longer depends on this object's
    // field.
    Shared<Engine::RenderTexture> taken = texture;
    GetManager()->Release(*this);
    return taken;
}

void UiRenderTexture::OnShutdown() {
    // Takes the whole object away, not just this component.
    Engine::Destroy(GetGameObject());
    ManagedBehaviour::OnShutdown();
}

void UiRenderTexture::Prepare(int width, int height, const Shared<GameObject>& targetPrefab, Vector3 targetOffset,
                              Quaternion targetRotation, float nearClip, float farClip) {
    // Each setup makes a new texture, so a picture handed out earlier is not drawn over.
    texture = Engine::CreateAsset<Engine::RenderTexture>(width, height, 16);
    shot.prefab = targetPrefab;
    shot.offset = targetOffset;
    shot.rotation = targetRotation;
    shot.near = nearClip;
    shot.far = farClip;
    // At once, or a picture taken in this frame would show both copies.
    Engine::DestroyNow(prefabInstance);
    // Comes after the shot's prefab, offset, rotation and clip distances are filled in, as the
    // manager receives this object; the callers set the lens afterwards.
    prefabInstance = GetManager()->SetupRenderTexture(*this);
}

}
