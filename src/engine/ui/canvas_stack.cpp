/*
 * Keeps a batch for each enabled canvas and decides which canvases are drawn and in what order.
 * Canvases add and remove themselves as they are enabled and disabled. Before drawing,
 * RefreshBatches updates all canvases and then refills or clears each batch. The raycaster reads
 * the same sorted order to find what is in front.
 */
#include "engine/ui/canvas_stack.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/canvas_scaler.h"

namespace Engine {
namespace {

bool IsDrawnOnItsOwn(const Canvas& canvas) {
    return canvas.IsSortedOnItsOwn() && std::ranges::all_of(canvas.GetGameObject().GetComponentsInParent<Canvas>(),
                                                            [](const Ref<Canvas>& above) { return above->Enabled(); });
}

auto SortingKeyOf(const Ref<Canvas>& canvas) {
    const Ref<Camera> camera = canvas->EventCamera();
    const float distance = camera ? camera->WorldToViewportPoint(canvas->GetTransform().Position()).z : 0;
    const bool isInWorld = canvas->GetMode() == Canvas::Mode::World;
    // Compared from left to right, lower drawn first. Without a camera the infinite depth puts a
    // canvas in front of all that have one of finite depth. At equal camera depth, world canvases
    // come behind the others. Among those of equal order the farther is drawn first: distances 20
    // and 5 give -20 and -5.
    return std::tuple(camera ? camera->depth : infinity, !isInWorld, canvas->SortingOrder(), isInWorld ? -distance : 0);
}

}

CanvasStack::CanvasStack() { Slot<RenderWorld>().WillDraw.Add(this, &CanvasStack::RefreshBatches); }

CanvasStack::~CanvasStack() = default;

void CanvasStack::Add(Canvas& canvas) { entries.push_back({canvas, std::make_unique<CanvasBatch>()}); }

void CanvasStack::Remove(Canvas& canvas) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.canvas == &canvas; });
}

void CanvasStack::FitToScreen() {
    // By index, because the notices of a new size may enable or disable canvases.
    for (size_t i = 0; i < entries.size(); ++i) {
        // Copied, since the entries may move in memory when a canvas is added during the calls
        // below.
        const Ref<Canvas> canvas = entries[i].canvas;
        const Ref<CanvasScaler> scaler = canvas->GetComponent<CanvasScaler>();
        // Goes before the fit, which divides the pixel size by the scale factor.
        if (scaler && scaler->IsActiveAndEnabled()) scaler->Apply();
        canvas->FitToScreen();
    }
}

std::vector<Ref<Canvas>> CanvasStack::InDrawingOrder() const {
    // Each key is worked out once: finding a canvas's root and camera is far dearer than comparing.
    using Keyed = std::pair<decltype(SortingKeyOf(std::declval<const Ref<Canvas>&>())), Ref<Canvas>>;
    std::vector<Keyed> keyed;
    for (const Entry& entry : entries) {
        if (IsDrawnOnItsOwn(*entry.canvas)) keyed.emplace_back(SortingKeyOf(entry.canvas), entry.canvas);
    }
    // Must be stable: equal keys keep the order of enabling, which puts the later canvas in front.
    std::ranges::stable_sort(keyed, {}, &Keyed::first);
    std::vector<Ref<Canvas>> canvases;
    canvases.reserve(keyed.size());
    for (Keyed& each : keyed) canvases.push_back(std::move(each.second));
    return canvases;
}

void CanvasStack::RefreshBatches() {
    Canvas::UpdateAll();
    for (const Entry& entry : entries) {
        if (IsDrawnOnItsOwn(*entry.canvas)) {
            entry.batch->Refresh(*entry.canvas);
        } else {
            // The canvas is hidden, or its graphics belong to the batch of a canvas above it, so
            // triangles from an earlier frame must go.
            entry.batch->Clear();
        }
    }
}

}
