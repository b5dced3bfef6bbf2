// Where an outside publisher's objects join the game. Only content names these classes.
#include "base/reflection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/binding/rect_transform_extensions.h"
#include "template/prelude.h"

namespace Template::PublisherHelper {

/// Makes the publisher's objects, and goes.
class PublisherSdkLoader : public Engine::Component {
public:
    static void Describe(Reflect<PublisherSdkLoader>& type);

    void OnWake() override {
        Engine::Instantiate(*publisherSdkPrefab);
        if (inactivityScreenPrefab) Engine::Instantiate(*inactivityScreenPrefab);
        Engine::Destroy(GetGameObject());
    }

private:
    Shared<GameObject> publisherSdkPrefab;
    Shared<GameObject> inactivityScreenPrefab;
};

/// Keeps the publisher's promotion, which has a canvas of its own, over a place in one of the game's panels.
class PublisherCrossPromo : public Engine::Component {
public:
    static void Describe(Reflect<PublisherCrossPromo>& type);

    void OnStart() override {
        canvasCrossPromo = Engine::Instantiate(*canvasCrossPromoPrefab);
        publisherCrossPromo = canvasCrossPromo->GetTransform().Child(0).GetComponent<Engine::RectTransform>();
    }

    /// The publisher shows and hides its promotion by itself.
    void Show(bool) {}

    void OnFrame() override {
        using namespace Ui::RectTransformExtensions;
        const Vector2 pivot = rectTransform->Pivot();
        SetScreenPosition(*publisherCrossPromo, canvasCrossPromo, GetScreenPosition(*rectTransform, canvas, pivot),
                          pivot);
    }

private:
    Ref<Engine::Canvas> canvas;
    Ref<Engine::RectTransform> rectTransform;
    Shared<Engine::Canvas> canvasCrossPromoPrefab;
    Ref<Engine::Canvas> canvasCrossPromo;
    Ref<Engine::RectTransform> publisherCrossPromo;
};

REGISTER_TYPE(PublisherSdkLoader);
REGISTER_TYPE(PublisherCrossPromo);

void PublisherSdkLoader::Describe(Reflect<PublisherSdkLoader>& type) {
    type.Field("publisherSdkPrefab", &PublisherSdkLoader::publisherSdkPrefab).Required();
    type.Field("inactivityScreenPrefab", &PublisherSdkLoader::inactivityScreenPrefab);
}

void PublisherCrossPromo::Describe(Reflect<PublisherCrossPromo>& type) {
    type.Field("canvas", &PublisherCrossPromo::canvas);
    type.Field("rectTransform", &PublisherCrossPromo::rectTransform).Required();
    type.Field("canvasCrossPromoPrefab", &PublisherCrossPromo::canvasCrossPromoPrefab).Required();
}

}
