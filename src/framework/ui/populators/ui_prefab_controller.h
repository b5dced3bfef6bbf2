#pragma once

#include "framework/ui/binding/scene_utilities.h"
#include "framework/ui/populators/element_value.h"
#include "framework/ui/populators/ui_prefab_instance.h"

namespace Zelvoran::Ui {

/// How a fill follows its value.
struct ProgressSmoothing {
    enum class SmoothingDirection { Both, Positive, Negative };

    static void Describe(Reflect<ProgressSmoothing>& type);

    /// The fill for this frame.
    float Evaluate(float currentProgress, float targetProgress) const;

    bool inverted = false;
    /// The share of the distance that is left after a second.
    float smoothing = 0;
    SmoothingDirection smoothingDirection = SmoothingDirection::Both;
};
DESCRIBE_ENUM(ProgressSmoothing::SmoothingDirection, Both, Positive, Negative)

/// Binds the copy of a template to a prefab node by the names of its parts, so that they need no populators.
class UiPrefabController : public Tracked {
public:
    using Progress = ProgressSmoothing;

    Event<const Engine::AnimationEvent&> OnAnimationEvent;
    Event<UiPrefabEvent> OnEvent;

    /// Replaces the binding before. Only parts that are active now are bound.
    void SetupInstance(const Shared<UiDataStorageNodePrefab>& prefabData, GameObject& prefabInstance,
                       const Progress& progressEvaluator = {});
    /// Tells the node that the copy is going. Destroying it is for the owner.
    void ShutdownInstance(UiDataStorageNodePrefab& prefabData) const { prefabData.OnInstanceRemoved(instance); }
    /// Skips the parts that have been destroyed.
    void Refresh();

private:
    struct Binding {
        Ref<Engine::Component> part;
        Action<> write;
    };

    /// The id of a parameter named `name`, "_" and the id; none for a parameter of another kind.
    static std::optional<std::string> GetParameterId(const std::string& parameterName, const std::string& name);

    void BindLabels(const GameObject& root);
    void BindAnimator(const GameObject& root);
    void BindFills(const GameObject& root, const Progress& progress);
    void BindButtons(const GameObject& root);
    void BindDisablers(const GameObject& root);
    void BindImages(const GameObject& root);

    Shared<UiDataStorageNodePrefab> data;
    Ref<UiPrefabInstance> instance;
    /// In the order in which they are written.
    std::vector<Binding> bindings;
};

}
