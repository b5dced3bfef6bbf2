#pragma once

#include "template/prelude.h"

namespace Engine {
class Canvas;
class RectTransform;
}

/// Where an outside publisher's objects join the game. Only content names these classes.
namespace Template::PublisherHelper {

/// Makes the publisher's objects, and goes.
class PublisherSdkLoader : public Engine::Component {
public:
    static void Describe(Reflect<PublisherSdkLoader>& type);

    void OnWake() override;

private:
    Shared<GameObject> publisherSdkPrefab;
    Shared<GameObject> inactivityScreenPrefab;
};

/// Keeps the publisher's promotion, which has a canvas of its own, over a place in one of the game's panels.
class PublisherCrossPromo : public Engine::Component {
public:
    static void Describe(Reflect<PublisherCrossPromo>& type);

    void OnStart() override;
    void OnFrame() override;

    /// The publisher shows and hides its promotion by itself.
    void Show(bool) {}

private:
    Ref<Engine::Canvas> canvas;
    Ref<Engine::RectTransform> rectTransform;
    Shared<Engine::Canvas> canvasCrossPromoPrefab;
    Ref<Engine::Canvas> canvasCrossPromo;
    Ref<Engine::RectTransform> publisherCrossPromo;
};

}
