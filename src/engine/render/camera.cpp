/*
 * Converts points between world, viewport and screen, builds the camera's matrices and tests boxes
 * against a view. ViewHeightAt and Aspect carry the difference between perspective and
 * orthographic views, so the point conversions share one formula for both. Screen points go
 * through viewport points and PixelRect. Enabling and disabling keep the RenderWorld slot's list
 * of cameras up to date.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "base/reflection.h"
#include "engine/input/screen.h"
#include "engine/render/frustum.h"
#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

REGISTER_TYPE(Engine::Camera);

namespace Engine {

void Camera::Describe(Reflect<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("orthographic", &Camera::orthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("depth", &Camera::depth);
    type.Field("clear", &Camera::clear);
    type.Field("backgroundColour", &Camera::backgroundColour);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("viewport", &Camera::viewport);
    type.Field("targetTexture", &Camera::targetTexture);
    type.Field("depthTextureMode", &Camera::depthTextureMode);
    type.Field("allowHDR", &Camera::allowHDR);
    type.Field("allowMSAA", &Camera::allowMSAA);
    type.Field("useOcclusionCulling", &Camera::useOcclusionCulling);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Slot<RenderWorld>().cameras) {
        if (camera->GetGameObject().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

Rect Camera::PixelRect() const {
    const Vector2 size = targetTexture ? targetTexture->Size() : Screen::Size();
    return Rect::FromCorners(viewport.Min() * size, viewport.Max() * size);
}

// An empty rectangle counts as square, which avoids a division by zero here and in the projection.
float Camera::Aspect() const {
    const Rect rect = PixelRect();
    return rect.width > 0 && rect.height > 0 ? rect.width / rect.height : 1;
}

// At 60 degrees and distance 10 this is 2 * 10 * tan(30°), about 11.5. An orthographic view has
// the same height at any distance.
float Camera::ViewHeightAt(float distance) const {
    return 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * degreesToRadians / 2));
}

// Moves by the negated position first, then turns back; for a unit quaternion the conjugate is the
// inverse.
Matrix4 Camera::WorldToView() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -GetTransform().Position());
}

Matrix4 Camera::Projection() const {
    const Vector2 reach = Vector2(Aspect(), 1) * ViewHeightAt(nearClip) / 2.0f;
    return orthographic ? glm::orthoLH_NO(-reach.x, reach.x, -reach.y, reach.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(fieldOfView * degreesToRadians, Aspect(), nearClip, farClip);
}

// In perspective a point behind the camera comes out mirrored, as the height there is negative;
// callers can tell by the negative z.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view(WorldToView() * Vector4(world, 1));
    const float height = ViewHeightAt(view.z);
    // In perspective the view has no height at distance 0, so such a point is put in the middle of
    // the viewport.
    const Vector2 offset = height == 0 ? Vector2() : Vector2(view) / (Vector2(Aspect(), 1) * height);
    return {offset + 0.5f, view.z};
}

// Undoes WorldToViewportPoint; z is measured along the forward axis, not along the slanted ray to
// the point.
Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector2 offset = (Vector2(point) - 0.5f) * Vector2(Aspect(), 1) * ViewHeightAt(point.z);
    return GetTransform().Position() + GetTransform().Rotation() * Vector3(offset, point.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect rect = PixelRect();
    return {rect.Min() + Vector2(point) * rect.Size(), point.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect rect = PixelRect();
    // Treats a side shorter than one pixel as one pixel, so an empty rectangle does not divide by
    // zero.
    return {(Vector2(point) - rect.Min()) / glm::max(rect.Size(), 1.0f), point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // The sideways shift for one unit ahead: at 90 degrees and aspect 1, point (1, 0.5) gives (1,
    // 0). Orthographic rays all run straight ahead.
    const Vector2 slope = orthographic ? Vector2() : (point - 0.5f) * Vector2(Aspect(), 1) * ViewHeightAt(1);
    return {ViewportToWorldPoint({point, nearClip}), GetTransform().Rotation() * glm::normalize(Vector3(slope, 1))};
}

void Camera::Render() {
    if (const Ref<RenderBackend> backend = Slot<RenderWorld>().backend) backend->Render(*this);
}

void Camera::OnEnable() { Slot<RenderWorld>().cameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(Slot<RenderWorld>().cameras, Ref(this)); }

// A point is in view while -w <= x, y, z <= w in clip space, so each plane is the last row plus or
// minus another. The planes are not normalised; Touches needs only the sign.
Frustum::Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vector3& centre = bounds.centre;
    const Vector3& size = bounds.size;
    for (const Vector4& plane : planes) {
        const float distance = plane.x * centre.x + plane.y * centre.y + plane.z * centre.z + plane.w;
        // Half the span is how far the box reaches towards the plane's inner side. For plane x >=
        // 0 and centre x = -2, size 3 gives -0.5 and is outside, while size 5 gives 0.5 and
        // touches.
        const float span = std::abs(plane.x) * size.x + std::abs(plane.y) * size.y + std::abs(plane.z) * size.z;
        if (distance + span / 2 < 0) return false;
    }
    return true;
}

}
