/*
 * Brings a publisher's prefabs into the scene: one component instantiates them on waking and then
 * destroys its own object, the other instantiates a promotion canvas on start and moves its
 * content each frame to follow a rect of the game.
 */
#include "template/startup/publisher_hooks.h"

#include "base/reflection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/binding/rect_transform_extensions.h"

namespace Template::PublisherHelper {

REGISTER_TYPE(PublisherSdkLoader);
REGISTER_TYPE(PublisherCrossPromo);

void PublisherSdkLoader::Describe(Reflect<PublisherSdkLoader>& type) {
    type.Field("publisherSdkPrefab", &PublisherSdkLoader::publisherSdkPrefab).Required();
    type.Field("inactivityScreenPrefab", &PublisherSdkLoader::inactivityScreenPrefab);
}

void PublisherSdkLoader::OnWake() {
    Engine::Instantiate(*publisherSdkPrefab);
    if (inactivityScreenPrefab) Engine::Instantiate(*inactivityScreenPrefab);
    Engine::Destroy(GetGameObject());
}

void PublisherCrossPromo::Describe(Reflect<PublisherCrossPromo>& type) {
    type.Field("canvas", &PublisherCrossPromo::canvas);
    type.Field("rectTransform", &PublisherCrossPromo::rectTransform).Required();
    type.Field("canvasCrossPromoPrefab", &PublisherCrossPromo::canvasCrossPromoPrefab).Required();
}

void PublisherCrossPromo::OnStart() {
    canvasCrossPromo = Engine::Instantiate(*canvasCrossPromoPrefab);
    // The canvas's first child is what gets moved, so the prefab needs a child at index 0 with a
    // RectTransform.
    publisherCrossPromo = canvasCrossPromo->GetTransform().Child(0).GetComponent<Engine::RectTransform>();
}

void PublisherCrossPromo::OnFrame() {
    using namespace Ui::RectTransformExtensions;
    const Vector2 pivot = rectTransform->Pivot();
    // Repeated each frame because the panel may move. Both calls get the same pivot, so reading
    // and placing refer to the same relative point.
    SetScreenPosition(*publisherCrossPromo, canvasCrossPromo, GetScreenPosition(*rectTransform, canvas, pivot), pivot);
}

}
