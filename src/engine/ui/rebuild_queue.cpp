#include "engine/ui/rebuild_queue.h"

#include <algorithm>

#include "engine/scene/logger.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

/// One rebuild can dirty another. What is still dirty after this many rounds waits for the next frame.
constexpr int maximumRounds = 4;

int DepthOf(const Ref<RectTransform>& rect) {
    int depth = 0;
    for (const GameObject* object = &rect->GetGameObject(); object; object = object->Parent().Get()) ++depth;
    return depth;
}

bool Has(const std::vector<Ref<RectTransform>>& list, const Ref<RectTransform>& rect) {
    return std::find(list.begin(), list.end(), rect) != list.end();
}

}

RebuildQueue::RebuildQueue() { Runtime::Current().Phase(FramePhase::Layout).Add(this, &RebuildQueue::UpdateAll); }

void RebuildQueue::AddLayout(RectTransform& root) {
    if (!Has(layoutsInProgress, root) && !Has(layouts, root)) layouts.push_back(root);
}

void RebuildQueue::AddGraphic(Graphic& graphic) {
    if (!std::exchange(graphic.isQueued, true)) graphics.push_back(graphic);
}

void RebuildQueue::LayOut(RectTransform& root, void (*pass)(RectTransform&)) {
    ++layoutRebuilds;
    layoutsInProgress.push_back(root);
    Guard("Layout", [&] { pass(root); });
    layoutsInProgress.pop_back();
}

void RebuildQueue::UpdateLayouts() {
    if (std::exchange(isUpdating, true)) return;
    Guard("Canvas fitting", [] { Slot<CanvasStack>().FitToScreen(); });
    for (int round = 0; round < maximumRounds && !layouts.empty(); ++round) RebuildLayouts();
    isUpdating = false;
}

void RebuildQueue::UpdateAll() {
    for (int round = 0; round < maximumRounds && !isUpdating; ++round) {
        UpdateLayouts();
        if (graphics.empty()) return;
        isUpdating = true;
        RebuildGraphics();
        isUpdating = false;
    }
}

void RebuildQueue::RebuildLayouts() {
    // Outer ones first, since they size the inner ones. Those that this dirties are mostly still on the list.
    std::erase_if(layouts, [](const auto& root) { return !root; });
    std::ranges::stable_sort(layouts, {}, DepthOf);
    for (size_t left = layouts.size(); left > 0; --left) {
        const Ref<RectTransform> root = layouts.front();
        layouts.erase(layouts.begin());
        if (root && root->GetGameObject().ActiveInScene()) Layout::RebuildNow(*root);
    }
}

void RebuildQueue::RebuildGraphics() {
    // Swapped with a kept list, so that neither gives up its room.
    rebuilding.swap(graphics);
    for (const Ref<Graphic>& graphic : rebuilding) {
        if (!graphic) continue;
        ++graphicRebuilds;
        // Still counted as queued, so that what it sets on itself while rebuilding does not queue it again.
        if (graphic->IsActiveAndEnabled()) Guard("Graphic rebuild", [&] { graphic->Rebuild(); });
        graphic->isQueued = false;
    }
    rebuilding.clear();
}

}
