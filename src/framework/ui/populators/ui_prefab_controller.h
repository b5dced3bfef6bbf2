#pragma once

#include "base/ordered_map.h"
#include "framework/ui/binding/scene_utilities.h"
#include "framework/ui/populators/element_value.h"
#include "framework/ui/populators/ui_prefab_instance.h"

namespace Engine {
class Animator;
class Button;
class Image;
class RichLabel;
}

namespace Zelvoran::Ui {

class ZelvoranImage;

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
                       const std::optional<Progress>& progressEvaluator = std::nullopt);
    /// Tells the node that the copy is going. Destroying it is for the owner.
    void ShutdownInstance(UiDataStorageNodePrefab& prefabData) const { prefabData.OnInstanceRemoved(instance); }
    /// Skips the parts that have been destroyed.
    void Refresh();

private:
    /// The id of a parameter named `name`, "_" and the id; none for a parameter of another kind.
    static std::optional<std::string> GetParameterId(const std::string& parameterName, const std::string& name);

    void Clear();
    void BindLabels(const GameObject& root);
    void BindAnimator(const GameObject& root);
    void BindFills(const GameObject& root);
    void BindButtons(const GameObject& root);
    void BindDisablers(const GameObject& root);
    void BindImages(const GameObject& root);
    void RefreshAnimator();
    void RefreshDisablers();

    Shared<UiDataStorageNodePrefab> data;
    Ref<Engine::Animator> rootAnimator;
    std::optional<Progress> progress;
    Ref<UiPrefabInstance> instance;
    Ref<UiPrefabEventHandler> eventHandler;
    OrderedMap<Ref<Engine::RichLabel>, Shared<UiDataStorageNodeTextCommon>> dataTextMap;
    /// The key each label showed when it was bound, formatted again at every refresh.
    OrderedMap<Ref<Engine::RichLabel>, std::string> localisedTextMap;
    OrderedMap<Ref<Engine::Button>, ElementValue<bool>> buttonEnabledMap;
    OrderedMap<Ref<GameObjectDisabler>, ElementValue<bool>> gameObjectEnabledMap;
    OrderedMap<Ref<GameObjectDisabler>, Shared<GameObjectDisabler::Handle>> gameObjectDisablerMap;
    OrderedMap<std::string, ElementValue<float>> animatorProgressValueMap;
    OrderedMap<std::string, ElementValue<int>> animatorIndexValueMap;
    OrderedMap<std::string, ElementValue<int>> animatorCountValueMap;
    OrderedMap<std::string, ElementValue<bool>> animatorEnableValueMap;
    OrderedMap<Ref<ZelvoranImage>, ElementValue<float>> progressValueMap;
    OrderedMap<Ref<Engine::Image>, Shared<UiDataStorageNodeImage>> dataImageMap;
};

}
