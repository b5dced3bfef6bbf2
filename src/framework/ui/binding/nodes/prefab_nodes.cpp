#include "framework/ui/binding/nodes/prefab_nodes.h"

#include <algorithm>

#include "base/reflection.h"
#include "framework/content/assets/asset_manager.h"
#include "framework/foundation/helper/holding_helpers.h"
#include "framework/ui/binding/nodes/button_nodes.h"
#include "framework/ui/binding/nodes/image_nodes.h"
#include "framework/ui/binding/nodes/number_nodes.h"
#include "framework/ui/binding/nodes/selector_nodes.h"
#include "framework/ui/binding/reference_map.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {
namespace {

Routine UnsetAfterNextFrame(Ref<UiDataStorageNodeParticlePrefab> node) {
    co_await NextFrame();
    co_await EndOfFrame();
    if (node) node->active.Unset();
}

}

REGISTER_TYPE(UiDataStorageNodePrefab);
REGISTER_TYPE(UiDataStorageNodePrefabReference);
REGISTER_TYPE(UiDataStorageNodeParticlePrefab);
REGISTER_TYPE(UiDataStorageNodeParticles);

void UiDataStorageNodePrefab::Describe(Reflect<UiDataStorageNodePrefab>& type) {
    type.Field("prefab", &UiDataStorageNodePrefab::prefab);
    type.Field("parent", &UiDataStorageNodePrefab::parent);
    type.Field("substitutionList", &UiDataStorageNodePrefab::substitutionList);
    type.Field("progressList", &UiDataStorageNodePrefab::progressList);
    type.Field("indexList", &UiDataStorageNodePrefab::indexList);
    type.Field("countList", &UiDataStorageNodePrefab::countList);
    type.Field("buttonList", &UiDataStorageNodePrefab::buttonList);
    type.Field("enableList", &UiDataStorageNodePrefab::enableList);
    type.Field("textList", &UiDataStorageNodePrefab::textList);
    type.Field("imageList", &UiDataStorageNodePrefab::imageList);
}

void UiDataStorageNodePrefab::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNode::RemapReferences(referenceMap);
    referenceMap.RemapAll(substitutionList);
    const auto remap = [&](auto& bindings) {
        for (auto& binding : bindings) referenceMap.TryRemap(binding.data);
    };
    remap(progressList);
    remap(indexList);
    remap(countList);
    remap(buttonList);
    remap(enableList);
    remap(textList);
    remap(imageList);
}

std::string UiDataStorageNodePrefab::Format(const std::string& originalText) {
    return ProcessSubstitutions(LocalisationConverter()->ConvertLocalisationText(originalText));
}

bool UiDataStorageNodePrefab::Substituted::IsCurrent() const {
    return std::ranges::all_of(sources, [](const auto& used) { return used.first->SubstitutionText() == used.second; });
}

std::string UiDataStorageNodePrefab::ProcessSubstitutions(const std::string& original) {
    const auto cached = substitutionHashMap.find(original);
    if (cached != substitutionHashMap.end()) {
        bool isCurrent = false;
        CatchAndReport("Text substitution", [&] { isCurrent = cached->second.IsCurrent(); });
        if (isCurrent) return cached->second.result;
    }

    Substituted made;
    bool hasFailed = false;
    bool isComplete = true;
    made.result = ReplacePlaceholders(original, PlaceholderSpan::OneLine, [&](std::string_view placeholder) {
        std::optional<std::string> text;
        hasFailed = hasFailed || !CatchAndReport("Text substitution", [&] {
                        const Ref<IUiDataStorageTextSubstitution> source =
                            FindSubstitution(substitutionList, placeholder);
                        if (!source) return;
                        text = source->SubstitutionText();
                        if (text) made.sources.emplace_back(source, *text);
                        isComplete &= text.has_value();
                    });
        return text;
    });
    if (isComplete && !hasFailed) substitutionHashMap[original] = made;
    return made.result;
}

void UiDataStorageNodePrefabReference::Describe(Reflect<UiDataStorageNodePrefabReference>& type) {
    type.Field("prefabReference", &UiDataStorageNodePrefabReference::prefabReference);
}

void UiDataStorageNodePrefabReference::SetReference(const std::string& assetName) {
    if (prefabReference.Assigned() && prefabReference.Value() == assetName) return;
    prefabReference.SetValue(assetName);
    Helper::HandleHelper::CancelAndMakeDefault(handle);

    DefaultAsynchronousOperationOf<Shared<GameObject>> operation(this, [this](const Shared<GameObject>& loaded) {
        prefab.SetValue(loaded);
        handle = nullptr;
        onLoaded(loaded);
    });
    operation.failedAction.Add(this, [this](const Shared<IError>& error) {
        error->Log();
        OnLoadFailed();
    });
    operation.exceptionAction.Add(this, [this](std::exception_ptr) { OnLoadFailed(); });
    operation.cancelAction.Add(this, [this] { handle = nullptr; });
    handle = GetManager()->GetAssetManager()->LoadAsset<GameObject>(assetName, operation);
}

void UiDataStorageNodePrefabReference::OnLoadFailed() {
    prefab.Unset();
    handle = nullptr;
}

void UiDataStorageNodePrefabReference::OnShutdown() {
    onLoaded.Clear();
    Helper::HandleHelper::CancelAndMakeDefault(handle);
    UiDataStorageNodePrefab::OnShutdown();
}

void UiDataStorageNodeParticlePrefab::Describe(Reflect<UiDataStorageNodeParticlePrefab>& type) {
    type.Field("active", &UiDataStorageNodeParticlePrefab::active);
}

void UiDataStorageNodeParticlePrefab::Trigger() {
    active.SetValue(true);
    GetManager()->StartRoutine(UnsetAfterNextFrame(this));
}

void UiDataStorageNodeParticles::Describe(Reflect<UiDataStorageNodeParticles>& type) {
    type.Field("colour", &UiDataStorageNodeParticles::colour);
}

}
