/*
 * Finds the graphics under a pointer by walking the canvases and their graphics in the reverse of
 * drawing order. Raycasters list themselves in a shared slot while enabled, and AllEnabled hands
 * out a copy of that list. Each hit carries its canvas's rank and its depth within the canvas,
 * where higher numbers are nearer the front.
 */
#include "engine/ui/canvas_raycaster.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/rebuild_queue.h"

namespace Engine {
namespace {

struct Raycasters {
    std::vector<Ref<CanvasRaycaster>> enabled;
};

}

REGISTER_TYPE(Engine::CanvasRaycaster);

std::vector<Ref<CanvasRaycaster>> CanvasRaycaster::AllEnabled() { return Slot<Raycasters>().enabled; }

void CanvasRaycaster::Raycast(const PointerEvent& event, std::vector<UiHit>& results) {
    if (!IsActiveAndEnabled()) return;
    // Brings layouts up to date first, so that the rectangles tested below are current.
    Slot<RebuildQueue>().UpdateLayouts();

    const std::vector<Ref<Canvas>> canvases = Slot<CanvasStack>().InDrawingOrder();
    std::vector<PlacedGraphic> graphics;
    for (int rank = static_cast<int>(canvases.size()) - 1; rank >= 0; --rank) {
        const Canvas& canvas = *canvases[rank];
        if (!GetGameObject().IsChildOf(canvas.RootCanvas().GetGameObject())) continue;
        const Ref<Camera> camera = canvas.EventCamera();
        // A world canvas with neither its own nor a main camera has no view to convert the pointer
        // through, whereas an overlay needs none.
        const bool isUnseen = !camera && canvas.GetMode() == Canvas::Mode::World;
        if (isUnseen || !canvas.PixelRect().Contains(event.position)) continue;

        graphics.clear();
        CollectGraphics(canvas, graphics);
        for (int depth = static_cast<int>(graphics.size()) - 1; depth >= 0; --depth) {
            Graphic& graphic = *graphics[depth].graphic;
            // The nearest raycaster must be this one, so graphics under a nested raycaster are
            // left to it and not reported twice.
            if (graphic.RaycastTarget() && graphic.GetRectTransform().ContainsScreenPoint(event.position, camera) &&
                graphic.GetComponentInParent<CanvasRaycaster>() == this && graphic.Raycast(event.position, camera)) {
                results.push_back({graphic.GetGameObject(), camera, rank, depth});
            }
        }
    }
}

void CanvasRaycaster::OnEnable() { Slot<Raycasters>().enabled.push_back(this); }

void CanvasRaycaster::OnDisable() { std::erase(Slot<Raycasters>().enabled, this); }

}
