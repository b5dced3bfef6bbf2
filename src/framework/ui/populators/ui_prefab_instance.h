#pragma once

#include "engine/animation/animation_clip.h"
#include "framework/ui/binding/nodes/prefab_nodes.h"

namespace Zelvoran::Ui {

/// The base of the scripts on the root of a template that a prefab node shows.
class UiPrefabInstance : public Engine::Component {
public:
    void Initialise(const Shared<UiDataStorageNodePrefab>& prefabData) {
        data = prefabData;
        OnInitialise();
    }

protected:
    /// The copy's labels still show their authored texts.
    virtual void OnInitialise() {}
    Ref<UiManager> GetManager() const { return data->GetManager(); }
    double RealEpochSeconds() const;
    std::string Format(const std::string& originalText) const { return data->Format(originalText); }

    Shared<UiDataStorageNodePrefab> data;
};

/// Takes the clip events that call "Trigger" on a template's root.
class UiPrefabEventHandler : public Engine::Component {
public:
    static void Describe(Reflect<UiPrefabEventHandler>& type);

    // `Event` here names the handler's kind of event, so the event template is spelt in full.
    using Event = UiPrefabEvent;

    /// For a text that names one, in any case.
    Base::Event<Event> OnEvent;
    Base::Event<const Engine::AnimationEvent&> OnAnimationEvent;

    /// Raises `OnEvent` when the event's text names one, and then `OnAnimationEvent` with the event as it came.
    void Trigger(const Engine::AnimationEvent& animationEvent);
};

}
