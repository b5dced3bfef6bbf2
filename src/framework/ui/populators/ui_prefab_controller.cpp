/*
 * Connects a prefab's instance to its data node by matching names and ids in the prefab with the
 * entries of the node's lists. SetupInstance drops the earlier bindings, attaches the event
 * listeners and runs the binders, which store each match in a map, mostly with the component's
 * present state as fallback. Refresh then walks those maps and writes the values, without
 * searching the prefab again. A component with no matching entry is left as authored, apart from
 * labels that hold a translation key.
 */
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

// The first entry with exactly this id wins, so a later duplicate has no effect. Null means no
// match, and the binders then leave the component alone.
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

void UiPrefabEventHandler::Trigger(const Engine::AnimationEvent& animationEvent) {
    // A text that names a UiPrefabEvent is heard twice, first as OnEvent and then as the raw
    // animation event; any other text is heard just as the latter.
    if (const auto event = TryParseEnum<UiPrefabEvent>(animationEvent.text, true)) OnEvent(*event);
    OnAnimationEvent(animationEvent);
}

void ProgressSmoothing::Describe(Reflect<ProgressSmoothing>& type) {
    type.Field("inverted", &ProgressSmoothing::inverted);
    type.Field("smoothing", &ProgressSmoothing::smoothing);
    type.Field("smoothingDirection", &ProgressSmoothing::smoothingDirection);
}

float ProgressSmoothing::Evaluate(float currentProgress, float targetProgress) const {
    // Only the target is inverted, as the current progress is read back from the image and is
    // already in the inverted sense. With a target of 0.25 the bar heads for 0.75.
    const float target = inverted ? 1 - targetProgress : targetProgress;
    // In one direction, moves that way glide and the others jump. With Positive, 0.3 to 0.8 is
    // smoothed, while 0.3 to 0.1 is shown at once.
    const bool smooths = smoothingDirection == SmoothingDirection::Both
                             ? smoothing > 0
                             : (smoothingDirection == SmoothingDirection::Positive) == (target >= currentProgress);
    // Smoothing is the share of the gap left after one unit of time, so the pace does not depend
    // on the frame rate. With smoothing 0.25 and a delta of 0.5, the power is 0.5 and a bar at 0.2
    // with target 1 moves to 0.6.
    return smooths ? Lerp(currentProgress, target, 1 - std::pow(smoothing, Engine::Time::Delta())) : target;
}

void UiPrefabController::SetupInstance(const Shared<UiDataStorageNodePrefab>& prefabData, GameObject& prefabInstance,
                                       const std::optional<Progress>& progressEvaluator) {
    // Set before anything else, because the calls and binders below read it; prefabData must not
    // be null.
    data = prefabData;
    Clear();
    progress = progressEvaluator;
    instance = prefabInstance.GetComponent<UiPrefabInstance>();
    eventHandler = prefabInstance.GetComponent<UiPrefabEventHandler>();
    // This comes before the binders, so whatever Initialise changes in the prefab is what they
    // record as fallback.
    if (instance) {
        data->OnInstanceAdded(instance);
        instance->Initialise(data);
    }

    if (!eventHandler) eventHandler = prefabInstance.AddComponent<UiPrefabEventHandler>();
    eventHandler->OnAnimationEvent.Add(this, [this](const Engine::AnimationEvent& event) { OnAnimationEvent(event); });
    eventHandler->OnEvent.Add(this, [this](UiPrefabEvent event) { OnEvent(event); });

    BindLabels(prefabInstance);
    BindImages(prefabInstance);
    BindAnimator(prefabInstance);
    BindFills(prefabInstance);
    BindButtons(prefabInstance);
    BindDisablers(prefabInstance);
}

std::optional<std::string> UiPrefabController::GetParameterId(const std::string& parameterName,
                                                              const std::string& name) {
    // The underscore is part of the match: for "progress", the parameter "progress_health" gives
    // "health" and "progressbar" gives nothing. A bare "progress_" gives an empty id, not nullopt.
    if (!parameterName.starts_with(name + "_")) return std::nullopt;
    return parameterName.substr(name.size() + 1);
}

void UiPrefabController::Clear() {
    // Entries of the former instance would otherwise still be refreshed. The animator is not reset
    // here, since BindAnimator replaces it even when the new prefab has none.
    dataTextMap.Clear();
    localisedTextMap.Clear();
    buttonEnabledMap.Clear();
    gameObjectEnabledMap.Clear();
    gameObjectDisablerMap.Clear();
    animatorProgressValueMap.Clear();
    animatorIndexValueMap.Clear();
    animatorCountValueMap.Clear();
    animatorEnableValueMap.Clear();
    progressValueMap.Clear();
    dataImageMap.Clear();
}

void UiPrefabController::Refresh() {
    for (const auto& [label, node] : dataTextMap) {
        // Until the node has a text, the label keeps its authored one.
        if (label && node->Assigned()) label->SetText(node->Format(node->AssignedText()));
    }
    // The key was saved at binding, because this write replaces it in the label.
    for (const auto& [label, key] : localisedTextMap) {
        if (label) label->SetText(data->Format(key));
    }
    if (rootAnimator) RefreshAnimator();
    for (const auto& [image, value] : progressValueMap) {
        if (!image) continue;
        // The shown fill is the only memory of the smoothing, so each Refresh is one step, and an
        // extra call in a frame moves the bar further.
        image->SetFillAmount(progress ? progress->Evaluate(image->FillAmount(), value.Value()) : value.Value());
    }
    for (const auto& [button, value] : buttonEnabledMap) {
        if (button) button->SetInteractable(value.Value());
    }
    RefreshDisablers();
    for (const auto& [image, node] : dataImageMap) {
        if (image && node->sprite.Assigned()) image->SetSprite(node->sprite.Value());
    }
}

void UiPrefabController::RefreshAnimator() {
    for (const auto& [name, value] : animatorProgressValueMap) rootAnimator->SetFloat(name, value.Value());
    for (const auto& [name, value] : animatorIndexValueMap) rootAnimator->SetInteger(name, value.Value());
    for (const auto& [name, value] : animatorCountValueMap) rootAnimator->SetInteger(name, value.Value());
    for (const auto& [name, value] : animatorEnableValueMap) rootAnimator->SetBool(name, value.Value());
}

// A handle is taken out of the map before it is disposed, so that none is disposed twice.
void UiPrefabController::RefreshDisablers() {
    // Acts just when the value and the held handle disagree. If the value is false for three
    // refreshes, the first takes a handle and the next two do nothing; the first true after that
    // releases it.
    for (const auto& [disabler, value] : gameObjectEnabledMap) {
        if (!disabler) continue;
        const bool held = gameObjectDisablerMap.Contains(disabler);
        if (value.Value() && held) {
            const Shared<GameObjectDisabler::Handle> handle = gameObjectDisablerMap.At(disabler);
            gameObjectDisablerMap.Remove(disabler);
            handle->Dispose();
        } else if (!value.Value() && !held) {
            gameObjectDisablerMap.Add(disabler, disabler->Disable());
        }
    }
}

void UiPrefabController::BindLabels(const GameObject& root) {
    for (const auto& label : root.GetComponentsInChildren<Engine::RichLabel>()) {
        // An entry with the label's name takes precedence, even if the authored text is a
        // translation key.
        if (const auto node = NodeFor(data->textList, label->Name())) {
            dataTextMap.Add(label, node);
        } else if (label->Text().starts_with("loc_") && !TranslatesItself(*label)) {
            localisedTextMap.Add(label, label->Text());
        }
    }
}

void UiPrefabController::BindAnimator(const GameObject& root) {
    // Only an animator on the root object counts, not one on a child.
    rootAnimator = root.GetComponent<Engine::Animator>();
    if (!rootAnimator) return;
    for (const Engine::AnimatorParameter& parameter : rootAnimator->Parameters()) {
        const std::string& name = parameter.name;
        // A kind whose id has no entry binds nothing, and no other kind is tried.
        if (const auto progressId = GetParameterId(name, "progress")) {
            // The map is keyed by the whole parameter name, prefix included, because
            // RefreshAnimator writes by that name. The parameter's present value is the fallback.
            if (const auto node = NodeFor(data->progressList, *progressId))
                animatorProgressValueMap.Set(name, {node->progressValue, rootAnimator->GetFloat(parameter.id)});
        } else if (const auto indexId = GetParameterId(name, "index")) {
            if (const auto node = NodeFor(data->indexList, *indexId))
                animatorIndexValueMap.Set(name, {node->index, rootAnimator->GetInteger(parameter.id)});
        } else if (const auto countId = GetParameterId(name, "count")) {
            if (const auto node = NodeFor(data->countList, *countId))
                animatorCountValueMap.Set(name, {node->countValue, rootAnimator->GetInteger(parameter.id)});
        } else if (const auto enableId = GetParameterId(name, "enable")) {
            if (const auto node = NodeFor(data->enableList, *enableId))
                animatorEnableValueMap.Set(name, {node->enabledSelf, rootAnimator->GetBool(parameter.id)});
        }
    }
}

void UiPrefabController::BindFills(const GameObject& root) {
    for (const auto& image : root.GetComponentsInChildren<ZelvoranImage>()) {
        // The same entry can also feed the animator: "health" fills an image of that name and sets
        // the parameter "progress_health".
        if (const auto node = NodeFor(data->progressList, image->Name()))
            progressValueMap.Add(image, {node->progressValue, image->FillAmount()});
    }
}

void UiPrefabController::BindButtons(const GameObject& root) {
    for (const auto& button : root.GetComponentsInChildren<Engine::Button>()) {
        const auto node = NodeFor(data->buttonList, button->Name());
        if (!node) continue;
        // A press from here carries no pointer event, so OnPressed gets null.
        button->Clicked.Add(node.Get(), [node = Ref<UiDataStorageNodeButton>(node)] { node->OnPressed(nullptr); });
        buttonEnabledMap.Add(button, {node->pressEnabled, button->Interactable()});
    }
}

void UiPrefabController::BindDisablers(const GameObject& root) {
    for (const auto& disabler : root.GetComponentsInChildren<GameObjectDisabler>()) {
        // Matched by the disabler's id, not its object's name. One that is already disabled falls
        // back to false, so Refresh adds a handle of its own while the node has no value.
        if (const auto node = NodeFor(data->enableList, disabler->Id()))
            gameObjectEnabledMap.Add(disabler, {node->enabledSelf, !disabler->Disabled()});
    }
}

void UiPrefabController::BindImages(const GameObject& root) {
    for (const auto& image : root.GetComponentsInChildren<Engine::Image>()) {
        // The node itself is stored, so that Refresh can ask whether a sprite is assigned and
        // otherwise leave the authored one.
        if (const auto node = NodeFor(data->imageList, image->Name())) dataImageMap.Add(image, node);
    }
}

}
