// The populators that show the template that a node names.

#pragma once

#include "engine/animation/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/populators/ui_populator.h"
#include "framework/ui/populators/ui_prefab_controller.h"

namespace Zelvoran::Ui {

/// Keeps one copy of the node's template under the node's parent, or else under its own object.
template <class TNode>
class UiPrefabPopulatorOf : public UiPopulatorOf<TNode> {
public:
    static void Describe(Reflect<UiPrefabPopulatorOf>& type) {
        UiPrefabPopulatorOf::DescribeNode(type, "prefabData");
        type.Field("id", &UiPrefabPopulatorOf::id);
        type.Field("firstSibling", &UiPrefabPopulatorOf::firstSibling);
    }

    void Refresh() override {
        if (prefab.Value().Get() != prefabReference.Get()) {
            prefabReference = prefab.Value();
            // The reference already names the new template here, so an override of Destroy must
            // not take it for the old copy's.
            if (prefabInstance) Destroy();
            if (prefabReference) {
                // Spawn attaches the copy and needs the parent by then. This also updates
                // parentReference, so the check further down does not attach the new copy a second
                // time.
                TakeParent();
                Spawn();
            }
            // Reported when the template is taken away as well as when it is replaced, but only by
            // a populator with an id.
            if (!id.empty()) this->data->OnPrefabChanged(id);
        }
        if (parent.Value() != parentReference) {
            TakeParent();
            if (prefabInstance) Attach();
        }
    }

    // Without data from the node there is no template, and the parent is this object's own
    // rectangle.
    void Initialise() override {
        prefab = {this->data->prefab, nullptr};
        parent = {this->data->parent, this->template GetComponent<Engine::RectTransform>()};
    }
    // Leaves prefabInstance null, which the other methods take to mean that no copy is shown.
    virtual void Destroy() { Engine::Destroy(std::exchange(prefabInstance, nullptr)); }
    // Attach is virtual, so a derived one runs before the derived Spawn has finished and must not
    // rely on what that sets up later.
    virtual void Spawn() {
        prefabInstance = Engine::Instantiate(*prefabReference);
        Attach();
    }
    virtual void Attach() {
        Transform& copy = prefabInstance->GetTransform();
        copy.SetParent(parentTransform, false);
        // Follows the change of parent, since the values it copies are relative to the parent.
        PlaceLike(copy, prefabReference->GetTransform());
        if (firstSibling) prefabInstance->SetSiblingIndex(0);
    }

protected:
    Ref<GameObject> prefabInstance;

private:
    void TakeParent() {
        parentReference = parent.Value();
        // A node asset cannot point into a scene, so content can only name the child.
        RectTransformChild place = parentReference;
        // Filled in on the local place, not in parentReference. Refresh compares that one with the
        // node's raw value, and would attach the copy again at every refresh if the two differed.
        if (!place.RootRectTransform) place.RootRectTransform = parent.Default().RootRectTransform;
        parentTransform = place.GetRectTransform();
    }

    // A rectangle's local position depends on its parent's size; its anchored position is what was authored.
    static void PlaceLike(Transform& copy, const Transform& model) {
        if (const auto rect = model.GetComponent<Engine::RectTransform>()) {
            copy.GetComponent<Engine::RectTransform>()->SetAnchoredPosition(rect->AnchoredPosition());
        } else {
            copy.SetLocalPosition(model.LocalPosition());
        }
        copy.SetLocalRotation(model.LocalRotation());
        copy.SetLocalScale(model.LocalScale());
    }

    std::string id;
    bool firstSibling = false;
    UiPopulator::PrefabValue prefab;
    UiPopulator::RectTransformChildValue parent;
    // Kept for as long as its copy is shown, because Attach reads the authored placement from it
    // at each move.
    Shared<GameObject> prefabReference;
    RectTransformChild parentReference;
    Ref<Engine::RectTransform> parentTransform;
};

/// Also binds each copy to the node.
class UiPrefabPopulator : public UiPrefabPopulatorOf<UiDataStorageNodePrefab> {
public:
    static void Describe(Reflect<UiPrefabPopulator>& type) { type.Field("progress", &UiPrefabPopulator::progress); }

    void Refresh() override {
        // Goes first, so that the controller refreshes the copy that is now current and not one
        // just replaced.
        UiPrefabPopulatorOf::Refresh();
        controller.Refresh();
    }
    void Initialise() override;
    void Spawn() override {
        UiPrefabPopulatorOf::Spawn();
        // Needs the copy that the base has just made, which is already under its parent.
        controller.SetupInstance(data, *prefabInstance, progress);
    }
    void Destroy() override {
        // The controller lets go of the copy while it still exists.
        controller.ShutdownInstance(*data);
        UiPrefabPopulatorOf::Destroy();
    }

private:
    UiPrefabController::Progress progress;
    UiPrefabController controller;
};

/// Plays the copy's particle systems, again and again, while the node is active.
class UiParticlePrefabPopulator : public UiPrefabPopulatorOf<UiDataStorageNodeParticlePrefab> {
public:
    static void Describe(Reflect<UiParticlePrefabPopulator>& type) {
        type.Field("reattachTransform", &UiParticlePrefabPopulator::reattachTransform);
    }

    void Refresh() override;
    void OnDisable() override {
        // Also clears isActive, so the first refresh after the object is enabled again can restart
        // the systems.
        Stop();
        UiPopulator::OnDisable();
    }
    void Initialise() override {
        UiPrefabPopulatorOf::Initialise();
        activeValue = {data->active, false};
    }
    void Spawn() override {
        UiPrefabPopulatorOf::Spawn();
        // Collected once for each copy; systems added to it later are not played or stopped from
        // here.
        particleSystemList = prefabInstance->GetComponentsInChildren<Engine::ParticleSystem>();
    }
    void Destroy() override {
        UiPrefabPopulatorOf::Destroy();
        particleSystemList.clear();
    }
    void Attach() override {
        // Puts the copy at its authored place under the node's parent before moving it on. Refresh
        // attaches before each start, so a moved copy is placed anew every time it plays.
        UiPrefabPopulatorOf::Attach();
        if (reattachTransform) prefabInstance->GetTransform().SetParent(reattachTransform);
    }

private:
    // A copy that was moved elsewhere would outlive this object.
    void Shutdown() override {
        if (reattachTransform) Destroy();
    }
    void Stop();

    Ref<Transform> reattachTransform;
    BooleanValue activeValue;
    std::vector<Ref<Engine::ParticleSystem>> particleSystemList;
    // True from a start until Stop, or until a refresh finds no system playing. It is not the
    // node's own flag, which is activeValue.
    bool isActive = false;
};

}
