#pragma once

#include <unordered_map>

#include "framework/core/handle.h"
#include "framework/ui/binding/node_kinds.h"
#include "framework/ui/binding/text_substitution.h"
#include "framework/ui/binding/ui_data_storage_node.h"

namespace Engine {
struct AnimationEvent;
}

namespace Zelvoran::Ui {

class UiPrefabInstance;

/// Ties a node to the parts of a template's instance that are named after `id`.
template <class Node>
struct PrefabBinding {
    static void Describe(Reflect<PrefabBinding>& type) {
        type.Field("id", &PrefabBinding::id).Required();
        type.Field("data", &PrefabBinding::data).Required();
    }

    std::string id;
    Shared<Node> data;
};

/// A part of a panel that is made from an object template at run time, and bound to nodes by name.
class UiDataStorageNodePrefab : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodePrefab>& type);

    using Progress = PrefabBinding<UiDataStorageNodeProgress>;
    using Index = PrefabBinding<UiDataStorageNodeSelectorIndex>;
    using Count = PrefabBinding<UiDataStorageNodeCount>;
    using Button = PrefabBinding<UiDataStorageNodeButton>;
    using Enable = PrefabBinding<UiDataStorageNodeEnable>;
    using Text = PrefabBinding<UiDataStorageNodeTextCommon>;
    using Image = PrefabBinding<UiDataStorageNodeImage>;

    PrefabValue prefab;
    RectTransformChildValue parent;
    std::vector<Shared<UiDataStorageNode>> substitutionList;
    std::vector<Progress> progressList;
    std::vector<Index> indexList;
    std::vector<Count> countList;
    std::vector<Button> buttonList;
    std::vector<Enable> enableList;
    std::vector<Text> textList;
    std::vector<Image> imageList;

    Event<const std::string&> PrefabHasChanged;
    Event<const Engine::AnimationEvent&> AnimationEventHasTriggered;
    Event<UiPrefabEvent> EventHasTriggered;
    Event<const Ref<UiPrefabInstance>&> InstanceWasAdded;
    Event<const Ref<UiPrefabInstance>&> InstanceWasRemoved;

    /// Translates one of the instance's own texts and fills its placeholders.
    std::string Format(const std::string& originalText);

    void OnPrefabChanged(const std::string& id) { PrefabHasChanged(id); }
    void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) { AnimationEventHasTriggered(animationEvent); }
    void OnEvent(UiPrefabEvent event) { EventHasTriggered(event); }
    void OnInstanceAdded(const Ref<UiPrefabInstance>& instance) { InstanceWasAdded(instance); }
    void OnInstanceRemoved(const Ref<UiPrefabInstance>& instance) { InstanceWasRemoved(instance); }

    void RemapReferences(const ReferenceMap& referenceMap) override;

private:
    /// A text with its placeholders filled. It holds for as long as each source gives what it gave then.
    struct Substituted {
        bool IsCurrent() const;

        std::vector<std::pair<Ref<IUiDataStorageTextSubstitution>, std::string>> sources;
        std::string result;
    };

    std::string ProcessSubstitutions(const std::string& original);

    std::unordered_map<std::string, Substituted> substitutionHashMap;
};

/// Loads its template by name.
class UiDataStorageNodePrefabReference : public UiDataStorageNodePrefab {
public:
    static void Describe(Reflect<UiDataStorageNodePrefabReference>& type);

    StringValue prefabReference;
    Event<const Shared<GameObject>&> onLoaded;

    virtual void SetReference(const std::string& assetName);
    void OnShutdown() override;

private:
    void OnLoadFailed();

    Shared<IAssetHandle> handle;
};

/// An effect that is switched on for a moment.
class UiDataStorageNodeParticlePrefab : public UiDataStorageNodePrefab {
public:
    static void Describe(Reflect<UiDataStorageNodeParticlePrefab>& type);

    BooleanValue active;

    /// Sets `active` until the end of the next frame.
    void Trigger();
};

class UiDataStorageNodeParticles : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeParticles>& type);

    ColourValue colour;
};

}
