#include "framework/ui/populators/ui_prefab_controller.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/text/rich_label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/ui/binding/all_nodes.h"
#include "framework/ui/binding/ui_manager.h"
#include "framework/ui/populators/ui_populator.h"
#include "framework/ui/widgets/zelvoran_image.h"

namespace Zelvoran::Ui {
namespace {

template <class Node>
Shared<Node> NodeFor(const std::vector<PrefabBinding<Node>>& entries, std::string_view id) {
    const auto found = std::ranges::find(entries, id, &PrefabBinding<Node>::id);
    return found == entries.end() ? nullptr : found->data;
}

/// Whether a populator on the label's own object shows a translated text node, and so translates the authored key
/// itself. Writing the translation first would leave that populator with the translated text as its key, in the old
/// language for good. A raw text shows its key as it is, so such a label is still translated here.
bool TranslatesItself(const Engine::RichLabel& label) {
    return std::ranges::any_of(label.GetComponents<UiPopulator>(), [](const Ref<UiPopulator>& populator) {
        return populator->Node().Cast<UiDataStorageNodeText>() != nullptr;
    });
}

}

REGISTER_TYPE(UiPrefabInstance);
REGISTER_TYPE(UiPrefabEventHandler);

double UiPrefabInstance::RealEpochSeconds() const { return GetManager()->RealEpochSeconds(); }

void UiPrefabEventHandler::Describe(Reflect<UiPrefabEventHandler>& type) {
    type.Method("Trigger", &UiPrefabEventHandler::Trigger);
}

void UiPrefabEventHandler::Trigger(const std::string& text) {
    if (const auto event = TryParseEnum<UiPrefabEvent>(text, true)) OnEvent(*event);
    OnAnimationEvent({.method = "Trigger", .text = text});
}

void ProgressSmoothing::Describe(Reflect<ProgressSmoothing>& type) {
    type.Field("inverted", &ProgressSmoothing::inverted);
    type.Field("smoothing", &ProgressSmoothing::smoothing);
    type.Field("smoothingDirection", &ProgressSmoothing::smoothingDirection);
}

float ProgressSmoothing::Evaluate(float currentProgress, float targetProgress) const {
    const float target = inverted ? 1 - targetProgress : targetProgress;
    const bool smooths = smoothingDirection == SmoothingDirection::Both
                             ? smoothing > 0
                             : (smoothingDirection == SmoothingDirection::Positive) == (target >= currentProgress);
    return smooths ? Lerp(currentProgress, target, 1 - std::pow(smoothing, Engine::Time::Delta())) : target;
}

void UiPrefabController::SetupInstance(const Shared<UiDataStorageNodePrefab>& prefabData, GameObject& prefabInstance,
                                       const Progress& progressEvaluator) {
    data = prefabData;
    bindings.clear();
    instance = prefabInstance.GetComponent<UiPrefabInstance>();
    if (instance) {
        data->OnInstanceAdded(instance);
        instance->Initialise(data);
    }

    const auto eventHandler = prefabInstance.GetOrAddComponent<UiPrefabEventHandler>();
    eventHandler->OnAnimationEvent.Add(this, [this](const Engine::AnimationEvent& event) { OnAnimationEvent(event); });
    eventHandler->OnEvent.Add(this, [this](UiPrefabEvent event) { OnEvent(event); });

    BindLabels(prefabInstance);
    BindAnimator(prefabInstance);
    BindFills(prefabInstance, progressEvaluator);
    BindButtons(prefabInstance);
    BindDisablers(prefabInstance);
    BindImages(prefabInstance);
}

std::optional<std::string> UiPrefabController::GetParameterId(const std::string& parameterName,
                                                              const std::string& name) {
    if (!parameterName.starts_with(name + "_")) return std::nullopt;
    return parameterName.substr(name.size() + 1);
}

void UiPrefabController::Refresh() {
    for (const Binding& binding : bindings) {
        if (binding.part) binding.write();
    }
}

void UiPrefabController::BindLabels(const GameObject& root) {
    for (const auto& label : root.GetComponentsInChildren<Engine::RichLabel>()) {
        if (const auto node = NodeFor(data->textList, label->Name())) {
            bindings.push_back({label, [label, node] {
                                    if (node->Assigned()) label->SetText(node->Format(node->AssignedText()));
                                }});
        } else if (label->Text().starts_with("loc_") && !TranslatesItself(*label)) {
            bindings.push_back(
                {label, [label, node = data, key = label->Text()] { label->SetText(node->Format(key)); }});
        }
    }
}

void UiPrefabController::BindAnimator(const GameObject& root) {
    using Engine::Animator;
    const auto animator = root.GetComponent<Animator>();
    if (!animator) return;
    for (const Engine::AnimatorParameter& parameter : animator->Parameters()) {
        const auto bind = [&]<class T>(DataValue<T>& source, T (Animator::*get)(Engine::ParameterId) const,
                                       void (Animator::*set)(Engine::ParameterId, T)) {
            const ElementValue<T> value(source, (*animator.*get)(parameter.id));
            bindings.push_back(
                {animator, [animator, set, value, id = parameter.id] { (*animator.*set)(id, value.Value()); }});
        };
        // A kind whose id has no entry binds nothing, and no other kind is tried.
        if (const auto progressId = GetParameterId(parameter.name, "progress")) {
            if (const auto progress = NodeFor(data->progressList, *progressId))
                bind(progress->progressValue, &Animator::GetFloat, &Animator::SetFloat);
        } else if (const auto indexId = GetParameterId(parameter.name, "index")) {
            if (const auto index = NodeFor(data->indexList, *indexId))
                bind(index->index, &Animator::GetInteger, &Animator::SetInteger);
        } else if (const auto countId = GetParameterId(parameter.name, "count")) {
            if (const auto count = NodeFor(data->countList, *countId))
                bind(count->countValue, &Animator::GetInteger, &Animator::SetInteger);
        } else if (const auto enableId = GetParameterId(parameter.name, "enable")) {
            if (const auto enable = NodeFor(data->enableList, *enableId))
                bind(enable->enabledSelf, &Animator::GetBool, &Animator::SetBool);
        }
    }
}

void UiPrefabController::BindFills(const GameObject& root, const Progress& progress) {
    for (const auto& image : root.GetComponentsInChildren<ZelvoranImage>()) {
        const auto node = NodeFor(data->progressList, image->Name());
        if (!node) continue;
        const ElementValue<float> value(node->progressValue, image->FillAmount());
        bindings.push_back(
            {image, [=] { image->SetFillAmount(progress.Evaluate(image->FillAmount(), value.Value())); }});
    }
}

void UiPrefabController::BindButtons(const GameObject& root) {
    for (const auto& button : root.GetComponentsInChildren<Engine::Button>()) {
        const auto node = NodeFor(data->buttonList, button->Name());
        if (!node) continue;
        button->Clicked.Add(node.Get(), [node = Ref<UiDataStorageNodeButton>(node)] { node->OnPressed(nullptr); });
        const ElementValue<bool> value(node->pressEnabled, button->Interactable());
        bindings.push_back({button, [=] { button->SetInteractable(value.Value()); }});
    }
}

void UiPrefabController::BindDisablers(const GameObject& root) {
    for (const auto& disabler : root.GetComponentsInChildren<GameObjectDisabler>()) {
        const auto node = NodeFor(data->enableList, disabler->Id());
        if (!node) continue;
        const ElementValue<bool> value(node->enabledSelf, !disabler->Disabled());
        bindings.push_back({disabler, [=, handle = Shared<GameObjectDisabler::Handle>()]() mutable {
                                if (value.Value() && handle) std::exchange(handle, nullptr)->Dispose();
                                if (!value.Value() && !handle) handle = disabler->Disable();
                            }});
    }
}

void UiPrefabController::BindImages(const GameObject& root) {
    for (const auto& image : root.GetComponentsInChildren<Engine::Image>()) {
        const auto node = NodeFor(data->imageList, image->Name());
        if (!node) continue;
        bindings.push_back({image, [=] {
                                if (node->sprite.Assigned()) image->SetSprite(node->sprite.Value());
                            }});
    }
}

}
