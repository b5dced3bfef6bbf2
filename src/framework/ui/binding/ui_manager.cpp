/*
 * Opens, tracks and closes panels, and owns what they share: the event system, the input block,
 * the secondary node assets and the occlusion state. `LoadPanel` blocks input and loads a scene,
 * whose completion runs `OpenPanel`, then the caller's callback, then `AnnouncePanel`. Two
 * dictionaries, from name to panel and back, define which panels are open and must change
 * together. Input blocking is counted, so overlapping loads and other blockers can end in any
 * order.
 */
#include "framework/ui/binding/ui_manager.h"

#include <algorithm>

#include "base/number_format.h"
#include "base/reflection.h"
#include "base/time_span.h"
#include "engine/input/screen.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "framework/content/assets/asset_manager.h"
#include "framework/content/cache/cache_manager.h"
#include "framework/core/hierarchy/initialiser.h"
#include "framework/foundation/helper/time_helper.h"
#include "framework/ui/binding/nodes/list_nodes.h"
#include "framework/ui/binding/occluder.h"
#include "framework/ui/binding/panel.h"
#include "framework/ui/binding/reference_map.h"
#include "framework/ui/binding/ui_input.h"
#include "framework/ui/binding/ui_notifications.h"
#include "framework/ui/binding/ui_panel.h"
#include "framework/ui/binding/ui_sound_manager.h"

namespace Zelvoran::Ui {
namespace {

/// The input block of one load, which several of the load's outcomes may try to release.
class LoadBlock {
public:
    explicit LoadBlock(Shared<UiManager::InputBlocker> blocker) : blocker(std::move(blocker)) {}

    void Release() {
        // The blocker is taken out before it is disposed of, so a second release does nothing.
        // Disposing of the blocker itself twice would throw.
        if (const auto held = std::exchange(blocker, nullptr)) held->Dispose();
    }
    void ReleaseOnError(const Action<>& action) {
        try {
            action();
        } catch (...) {
            Release();
            throw;
        }
    }
    void ReleaseAfter(const Action<>& action) {
        // If the action throws, the block is released there and the error passes on, so the next
        // line is not reached.
        ReleaseOnError(action);
        Release();
    }

private:
    Shared<UiManager::InputBlocker> blocker;
};

// Keeps input blocked for the rest of the frame in which the panel opens. The shared pointer keeps
// the block alive until the routine resumes.
Routine ReleaseNextFrame(Shared<LoadBlock> block) {
    co_await NextFrame();
    block->Release();
}

Ref<UiPanel> FindUiPanel(const IScene& scene) {
    // Looks at the root objects alone and takes the first match; a `UiPanel` further down is not
    // found.
    for (const Ref<GameObject>& root : scene.RootGameObjectList()) {
        if (const Ref<UiPanel> view = root->GetComponent<UiPanel>()) return view;
    }
    return nullptr;
}

}

REGISTER_TYPE(UiManager);

UiManager::InputBlocker::InputBlocker(UiManager& ownerManager) : manager(ownerManager) {
    // Only the step from 0 to 1 blocks the panels, and only the step back to 0 frees them. With
    // two blockers, the first disposal leaves the count at 1 and input stays blocked.
    if (manager->blockInputReferenceCount++ == 0) manager->SetInputBlocked(true);
}

void UiManager::InputBlocker::Dispose() {
    if (std::exchange(disposed, true)) throw InvalidOperationError("DisableHandle has already been disposed");
    // A blocker may outlive its manager, in which case there is nothing to count down.
    if (manager && --manager->blockInputReferenceCount == 0) manager->SetInputBlocked(false);
}

void UiManager::Describe(Reflect<UiManager>& type) {
    type.Field("uiEventSystem", &UiManager::uiEventSystem);
    type.Field("timeScale", &UiManager::timeScale);
}

void UiManager::OnInitialise() {
    Manager::OnInitialise();
    assetManager = GetInitialiser()->AcquireManager<AssetManager>();
    cacheManager = GetInitialiser()->AcquireManager<Cache::CacheManager>();
    // Without an event system from the scene, one is made that survives scene changes, as panels
    // lose their own when they open.
    if (!uiEventSystem) {
        const Ref<GameObject> object = GameObject::Create("UiManagerEventSystem");
        object->KeepAcrossScenes();
        uiEventSystem = object->AddComponent<Engine::EventSystem>();
    }
    inputModule = uiEventSystem->GetGameObject().GetOrAddComponent<StandaloneInputModuleExtended>();
    RegisterForUpdate(UpdateType::LateUpdate);
}

void UiManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    for (const Shared<Panel>& panel : namePanelDictionary.Values()) panel->OnPause(paused);
}

void UiManager::OnDeactivate() {
    // Persistent assets stay initialised here and are released at shutdown.
    ReleaseSharedAssets(false);
    Manager::OnDeactivate();
}

void UiManager::OnShutdown() {
    UnregisterForUpdate(UpdateType::LateUpdate);
    ReleaseSharedAssets(true);
    for (const Shared<Panel>& panel : namePanelDictionary.Values()) {
        if (panel->Persistent()) panel->UnloadScene();
    }
    if (uiEventSystem) Engine::Destroy(uiEventSystem->GetGameObject());
    Manager::OnShutdown();
}

void UiManager::ReleaseSharedAssets(bool includingPersistent) {
    // Walks a copy of the entries, because the loop removes from the map. Each asset is shut down
    // before it is unloaded, while its nodes still exist.
    for (const Shared<UiDataStorageAsset>& asset : sharedAssetMap.ToList()) {
        if (asset->Persistent() && !includingPersistent) continue;
        asset->Shutdown();
        asset->Unload();
        sharedAssetMap.Remove(asset);
    }
}

Shared<IAssetHandle> UiManager::LoadPanel(PanelRequest request, const Shared<IAssetHandle>& parentHandle,
                                          Action<> finaliseAction, bool enable) {
    DefaultAsynchronousOperationOf<Shared<IScene>> operation = CreateUiLoadingOperation(enable);
    // Taken before the load starts, and shared by the callbacks below so that whichever outcome
    // comes can release it.
    const auto block = MakeShared<LoadBlock>(BlockInput());
    // Although this is a reference, the lambdas below capture it by value and so own a copy that
    // outlasts `request`.
    const FailureCallbacks& failures = request.failures;

    operation.completionAction.Add(this, [this, request, block](const Shared<IScene>& scene) {
        // An error at any step frees input at once. Otherwise it is freed on the next frame, and
        // if `AnnouncePanel` throws after that routine has started, the routine's own release does
        // nothing.
        block->ReleaseOnError([&] {
            const Shared<Panel> panel = OpenPanel(request, scene);
            request.complete(panel);
            StartRoutine(ReleaseNextFrame(block));
            AnnouncePanel(panel);
        });
    });
    operation.cancelAction.Add(this, [failures, block] { block->ReleaseAfter([&] { failures.OnCancel(); }); });
    operation.exceptionAction.Add(this, [failures, block](std::exception_ptr exception) {
        block->ReleaseAfter([&] { failures.OnException(exception); });
    });
    operation.failedAction.Add(this, [failures, block](const Shared<IError>& error) {
        block->ReleaseAfter([&] { failures.OnFailed(error); });
    });

    Shared<IAssetHandle> handle;
    // Covers an error thrown by the call itself.
    block->ReleaseOnError([&] {
        handle = assetManager->LoadAssetScene(request.panelName + PanelSuffix(), operation, false, parentHandle,
                                              finaliseAction, request.persistLoadedScene);
    });
    return handle;
}

Shared<UiManager::Panel> UiManager::OpenPanel(const PanelRequest& request, const Shared<IScene>& scene) {
    const auto require = [&](bool condition, const std::string& fault) {
        if (!condition) throw InvalidOperationError(fault + request.panelName);
    };
    // Checked before anything is touched: a second scene of an open panel shares that panel's node asset.
    if (namePanelDictionary.Contains(request.panelName)) {
        // The surplus scene goes, and the open panel is left as it was.
        scene->Unload(true);
        throw ArgumentError("The panel is already open: " + request.panelName);
    }

    const Ref<UiPanel> view = FindUiPanel(*scene);
    require(view != nullptr, "Could not find the UiPanel object in the scene: ");
    require(view->PrimaryDataStorage() != nullptr, "Panel's dataStorage field is null in the scene: ");
    view->PrimaryDataStorage()->Initialise(*this);
    require(view->RemovableEventSystem() != nullptr, "Panel's eventSystem field is null in scene: ");
    // The panel scene brings an event system of its own, which is removed in favour of the
    // manager's.
    Engine::Destroy(view->RemovableEventSystem()->GetGameObject());
    require(view->SecondaryDataStorage().has_value(), "Panel's secondard data storage node list is null in scene: ");
    const SecondaryDataList secondary(view->SecondaryDataStorage()->begin(), view->SecondaryDataStorage()->end());
    for (const Shared<UiDataStorage>& storage : secondary) {
        // `Add` is true only for an asset not yet in the map, so one used by two panels is
        // initialised once. It stays there when a panel closes, until `ReleaseSharedAssets`.
        if (sharedAssetMap.Add(&storage->UiAsset())) storage->Initialise(*this);
    }

    // The data is initialised by now, so the factory receives nodes that can reach the manager.
    const Shared<Panel> panel = request.create(scene, view->PrimaryDataStorage(), secondary);
    RegisterManagedObject(panel);
    panel->occluderList = view->OccluderList();
    panel->legacyRaycasterList = view->LegacyRaycasterList();
    panel->view = view;
    panel->canvasList = view->CanvasList();
    panel->persistent = request.persistLoadedScene;
    panelNameDictionary.Add(panel, request.panelName);
    namePanelDictionary.Add(request.panelName, panel);
    // `SetInputBlocked` reaches only the panels in the dictionary, and this load's blocker was
    // taken before the panel was in it. The panel is therefore blocked by hand, and is freed with
    // the others when the count returns to 0.
    panel->BlockInput(true);
    return panel;
}

void UiManager::AnnouncePanel(const Shared<Panel>& panel) {
    // The caller's completion may have closed it again.
    if (!panelNameDictionary.Contains(panel)) return;
    if (panel->Persistent()) {
        PersistManagedObject(panel);
        panel->GetScene()->Persist();
    }
    Trigger(NotificationUiPanel(panel, NotificationUiPanel::State::Opened));
}

void UiManager::Close(Panel& panel) {
    // Keeps the panel alive for the unload, as releasing it may drop the last other owner.
    const Shared<Panel> closing(&panel);
    ReleaseManagedObject(closing);
    closing->UnloadScene();
}

void UiManager::PanelClosed(Panel& panel) {
    // The name comes from the other dictionary, so this removal must precede the next one.
    namePanelDictionary.Remove(panelNameDictionary.At(panel));
    panelNameDictionary.Remove(panel);
    Trigger(NotificationUiPanel(panel, NotificationUiPanel::State::Closed));
}

void UiManager::SetActive(Panel& panel, bool active) { panel.SceneSetActive(active); }

Shared<UiDataStorageNode> UiManager::CloneListElement(Panel& panel, UiDataStorageNodeList& list,
                                                      const std::string& customIdentifier, bool disabled) {
    // Files the copy under the template's actual type; the overload below lets the caller choose
    // another.
    return CloneListElement(list.element->GetType(), panel, list, customIdentifier, disabled);
}

Shared<UiDataStorageNode> UiManager::CloneListElement(const TypeInfo& elementType, Panel& panel,
                                                      UiDataStorageNodeList& list, const std::string& customIdentifier,
                                                      bool disabled) {
    // A map for this one call, so the copy's references can't follow copies made by other calls.
    // To copy a group whose members refer to each other, pass one map to each call of the overload
    // that takes it.
    ReferenceMap referenceMap;
    return Clone(referenceMap, elementType, panel, list, customIdentifier, disabled);
}

Shared<UiDataStorageNode> UiManager::CloneListElement(ReferenceMap& referenceMap, Panel& panel,
                                                      UiDataStorageNodeList& list, const std::string& customIdentifier,
                                                      bool disabled) {
    return Clone(referenceMap, list.element->GetType(), panel, list, customIdentifier, disabled);
}

Shared<UiDataStorageNode> UiManager::Clone(ReferenceMap& referenceMap, const TypeInfo& elementType, Panel& panel,
                                           UiDataStorageNodeList& list, const std::string& customIdentifier,
                                           bool disabled) {
    const Shared<UiDataStorageNode> clone =
        panel.Data()->UiAsset().AddNode(referenceMap, elementType, *list.element, customIdentifier);
    // Recorded before the remapping below, so that references back to the template lead to this
    // copy. Mappings that the node's `OnAddNode` made are in the map by then as well.
    referenceMap.AddMapping(*list.element, *clone);
    list.AddNode(*clone, disabled);
    clone->RemapReferences(referenceMap);
    return clone;
}

void UiManager::RemoveListElement(Panel& panel, UiDataStorageNodeList& list, UiDataStorageNode& node) {
    RemoveListElement(node.GetType(), panel, list, node);
}

void UiManager::RemoveListElement(const TypeInfo& elementType, Panel& panel, UiDataStorageNodeList& list,
                                  UiDataStorageNode& node) {
    // The node leaves the list first, because the asset destroys it.
    list.RemoveNode(node);
    panel.Data()->UiAsset().RemoveNode(elementType, node);
}

void UiManager::TriggerSound(ButtonSound sound, const std::string& identifier) {
    if (sound == ButtonSound::None) return;
    // Listeners hear of the sound even when there is no sound manager to play it.
    SoundHasTriggered(sound, identifier);
    if (const Ref<UiSoundManager> sounds = SoundManager()) sounds->Play(sound, 1);
}

void UiManager::LoadDefaultAssets() {
    const auto store = [this](const Shared<Engine::Material>& material) { greyscaleMaterial = material; };
    assetManager->LoadAsset<Engine::Material>("material_ui_defaultgreyscale", {this, store}, {}, {}, true);
}

void UiManager::SetInputBlocked(bool blocked) {
    for (const auto& [name, panel] : namePanelDictionary) panel->BlockInput(blocked);
    inputBlocked = blocked;
}

bool UiManager::IsHandlingInput(int pointerId) const {
    // While input is blocked, every pointer counts as taken by the UI, wherever it is.
    return inputBlocked || uiEventSystem->IsPointerOverUi(pointerId);
}

bool UiManager::AcquireSingleTouch() {
    const int64_t frame = Engine::Time::FrameCount();
    // True for the first caller in a frame. With 41 stored in frame 42, the first call swaps in 42
    // and returns true, and the next finds 42 and returns false.
    return std::exchange(singleTouchFrame, frame) != frame;
}

UpdateState UiManager::OnLateUpdate() {
    const bool occluded = IsRectangleOccluded(Rect::FromCorners({}, Engine::Screen::Size()));
    // Notifications go out on a change only, not on each frame that the state lasts.
    if (occluded == isScreenOccluded) return UpdateState::Updating;
    if (occluded) {
        Trigger(ScreenHasBecomeOccludedByUiNotification());
    } else {
        Trigger(ScreenHasStoppedBeingOccludedByUiNotification());
    }
    isScreenOccluded = occluded;
    return UpdateState::Updating;
}

bool UiManager::IsRectangleOccluded(const Rect& rectangle) const {
    const std::optional<Rect> area = GetOcclusionArea();
    // Any overlap is enough; the rectangle need not be covered. With no panel open there is no
    // area, and the answer is false.
    return area && area->Overlaps(rectangle);
}

std::optional<Rect> UiManager::GetOcclusionArea() const {
    std::optional<Rect> area;
    for (const auto& [name, panel] : namePanelDictionary) AddOccludedArea(area, panel->GetOcclusionArea());
    return area;
}

bool UiManager::HasCameraCanvas() const {
    return std::ranges::any_of(namePanelDictionary, [](const auto& entry) { return entry.second->HasCameraCanvas(); });
}

float UiManager::DeltaTime() const { return Helper::TimeHelper::CappedUnscaledDeltaTime() * timeScale; }

std::string UiManager::ShortValue(double value, std::string_view shortFormat) {
    const std::string digits = FormatNumber(std::abs(value), "0");
    // Short numbers, infinities and NaN take the plain format. The bound also keeps `suffix` from
    // wrapping below zero, as it would for three digits or fewer.
    if (digits.size() < 5 || !std::isfinite(value)) return FormatNumber(value, shortFormat);

    // `lead` is the number of digits before the point. 12345 has five digits, so `lead` is 2 and
    // `suffix` 0, giving "12.3" and the first suffix. 1234567 gives "1.23" and the second, and
    // 123456 gives "123" with no point. Further digits are cut off, not rounded: 12399 also shows
    // as "12.3".
    const size_t lead = 1 + (digits.size() - 1) % 3;
    const size_t suffix = (digits.size() - 1) / 3 - 1;
    std::string text = digits.substr(0, 3);
    if (lead < 3) text.insert(lead, ".");
    return (value < 0 ? "-" : "") + text + (suffix < StringSuffixes.size() ? StringSuffixes[suffix] : "??");
}

std::string UiManager::FormatTime(double seconds, std::string_view format) {
    return TimeSpan::FromSeconds(seconds).ToString(format);
}

void UiManager::FormatTimeDynamic(std::string& stringBuilder, float time, int minutesThreshold) {
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds, and show as "1h 2m", because
    // seconds are left out once there are hours. A whole hour shows as "1h".
    const int hours = FloorToInt(time / 3600);
    const float rest = time - static_cast<float>(hours) * 3600;
    const float seconds = std::fmod(rest, 60.0f);
    const int minutes = FloorToInt(rest / 60);
    // Earlier content of the buffer is replaced, not added to.
    stringBuilder.clear();
    if (hours > 0) {
        stringBuilder += std::to_string(hours) + "h";
        if (minutes > 0) stringBuilder += " " + std::to_string(minutes) + "m";
    } else if (minutes <= minutesThreshold) {
        if (minutes > 0) stringBuilder += std::to_string(minutes) + "m ";
        stringBuilder += std::to_string(FloorToInt(seconds)) + "s";
    } else {
        stringBuilder += std::to_string(minutes) + "m";
    }
}

}
