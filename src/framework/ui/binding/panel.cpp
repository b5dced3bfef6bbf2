/*
 * Serves an open panel: picks its data node, answers touch and occlusion queries from the scene's
 * components, and runs delayed actions that end with the panel. DelayedActionBlocked builds on
 * DelayedAction and keeps its input blocker in heldBlockers until the action has run or the panel
 * shuts down. Both need the manager, so they cannot be used from a subclass's constructor.
 */
#include "framework/ui/binding/panel.h"

#include <algorithm>

#include "base/text.h"
#include "engine/ui/canvas.h"
#include "framework/ui/binding/occluder.h"
#include "framework/ui/binding/ui_input.h"
#include "framework/ui/binding/ui_panel.h"

namespace Zelvoran::Ui {
namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it. A
// delay of 0.05 with frames of 0.02 leaves 0.03, 0.01 and -0.01, so the action runs after three
// waits.
Routine RunAfter(Ref<UiManager> manager, float delay, Action<> action) {
    while (delay > 0) {
        delay -= manager->DeltaTime();
        co_await NextFrame();
    }
    if (action) action();
}

}

UiManager::Panel::Panel(Shared<IScene> uiScene, Shared<UiDataStorage> uiData,
                        std::vector<Shared<UiDataStorage>> secondaryDataList)
    : scene(std::move(uiScene)), data(std::move(uiData)), secondaryData(std::move(secondaryDataList)) {}

Shared<UiDataStorageNode> UiManager::Panel::ChoosePanelData(const std::vector<Shared<UiDataStorage>>& storages,
                                                            const std::type_info& type, const std::string& identifier) {
    std::vector<Shared<UiDataStorageNode>> candidates;
    // Matches are counted over all storages together, so two storages with one match each already
    // require an identifier.
    for (const Shared<UiDataStorage>& storage : storages) {
        for (const Shared<UiDataStorageNode>& node : storage->UiAsset().GetUiDataStorage()) {
            if (node->GetType().Is(type)) candidates.push_back(node);
        }
    }
    if (candidates.size() < 2) return candidates.empty() ? nullptr : candidates.front();

    if (identifier.empty()) {
        std::vector<std::string> names;
        for (const auto& node : candidates) names.push_back(node->GetType().Name() + "[" + node->identifier + "]");
        throw ArgumentError("There are two configs in the data and no identifier was specified: " + Join(names, ", "));
    }
    const auto found =
        std::ranges::find_if(candidates, [&](const auto& node) { return node->identifier == identifier; });
    // An identifier that matches none of several candidates gives null rather than an error; among
    // equal identifiers the first found wins.
    return found == candidates.end() ? nullptr : *found;
}

void UiManager::Panel::BlockInput(bool blocked) {
    for (const auto& raycaster : legacyRaycasterList) raycaster->SetEnabled(!blocked);
    if (!view) return;
    for (const auto& raycaster : view->RaycasterList()) raycaster->SetEnabled(!blocked);
}

bool UiManager::Panel::IsTouchOver(Vector2 position) const {
    std::vector<Engine::UiHit> hits;
    if (!view) return false;
    for (const auto& raycaster : view->RaycasterList()) raycaster->Raycast(position, hits);
    return !hits.empty();
}

std::optional<Rect> UiManager::Panel::GetOcclusionArea() const {
    std::optional<Rect> area;
    for (const Ref<Occluder>& occluder : occluderList) {
        if (occluder) AddOccludedArea(area, occluder->GetOccludedArea());
    }
    return area;
}

bool UiManager::Panel::HasCameraCanvas() const {
    return std::ranges::any_of(canvasList, [](const Ref<Engine::Canvas>& canvas) {
        return canvas->GetMode() != Engine::Canvas::Mode::Overlay;
    });
}

void UiManager::Panel::DelayedAction(float delay, Action<> action) {
    const RoutineHandle routine = GetManager()->StartRoutine(RunAfter(GetManager(), delay, std::move(action)));
    // Dropping ended routines on each call keeps the list from growing over the panel's life.
    std::erase_if(delayedActionSet, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    delayedActionSet.push_back(routine);
}

void UiManager::Panel::DelayedActionBlocked(float delay, Action<> action) {
    const Shared<InputBlocker> blocker = GetManager()->BlockInput();
    // Recorded before the routine starts, since without a delay the action may finish at once, and
    // ReleaseBlocker disposes just what it finds here.
    heldBlockers.Add(blocker);
    // Input comes back also when the action fails; its error goes on to the routine's dispatch point.
    DelayedAction(delay, Bind(this, [this, blocker, action = std::move(action)] {
                      try {
                          if (action) action();
                      } catch (...) {
                          ReleaseBlocker(blocker);
                          throw;
                      }
                      ReleaseBlocker(blocker);
                  }));
}

void UiManager::Panel::ReleaseBlocker(const Shared<InputBlocker>& blocker) {
    // The result of Remove makes sure a blocker is disposed once, even if the action itself shuts
    // the panel down and the release after it comes second.
    if (heldBlockers.Remove(blocker)) blocker->Dispose();
}

void UiManager::Panel::OnShutdown() {
    SceneSetActive(false);
    for (const RoutineHandle& routine : std::exchange(delayedActionSet, {})) routine.Stop();
    // A stopped routine no longer reaches its own release, so blockers still held are freed here.
    // The loop walks a copy because ReleaseBlocker removes from the set.
    for (const Shared<InputBlocker>& blocker : heldBlockers.ToList()) ReleaseBlocker(blocker);
    GetManager()->PanelClosed(*this);
    data->Shutdown();
    data->Unload();
    ManagedObject::OnShutdown();
}

}
