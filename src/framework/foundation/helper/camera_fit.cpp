/*
 * Derives the camera's vertical extent from a fixed horizontal one and the screen's height per
 * width, on enabling and again each frame, so a resized screen is picked up.
 */
#include "framework/foundation/helper/camera_fit.h"

#include "base/reflection.h"
#include "engine/render/camera.h"

namespace Zelvoran::Helper {

REGISTER_TYPE(HorizontalFov);
REGISTER_TYPE(HorizontalSize);

void HorizontalFit::OnWake() {
    targetCamera = GetComponent<Engine::Camera>();
    if (!targetCamera) SetEnabled(false);
}

void HorizontalFit::Refresh() {
    // A width of 0 would divide by zero in the next step.
    if (!targetCamera || targetCamera->PixelWidth() <= 0) return;
    Fit(*targetCamera, static_cast<float>(targetCamera->PixelHeight()) / targetCamera->PixelWidth());
}

void HorizontalFov::Describe(Reflect<HorizontalFov>& type) { type.Field("fieldOfView", &HorizontalFov::fieldOfView); }

// Tangents of half angles scale with the sides, the angles themselves do not: 90 degrees across at
// a ratio of 0.5 gives about 53 degrees upwards, not 45.
void HorizontalFov::Fit(Engine::Camera& camera, float heightPerWidth) const {
    camera.fieldOfView =
        2 * std::atan(heightPerWidth * std::tan(fieldOfView * degreesToRadians / 2)) * radiansToDegrees;
}

void HorizontalSize::Describe(Reflect<HorizontalSize>& type) { type.Field("size", &HorizontalSize::size); }

// Both sizes are halves, so the ratio alone converts them: 5 at 0.5 gives 2.5.
void HorizontalSize::Fit(Engine::Camera& camera, float heightPerWidth) const {
    camera.orthographicSize = size * heightPerWidth;
}

}
