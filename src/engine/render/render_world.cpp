/*
 * Keeps the lists of what there is to draw, and offers debug lines and the screen grab as free
 * functions over the same slot. A renderer stores its index in the list, which makes its removal
 * quick but changes the order; draw lists are searched for instead and keep theirs.
 */
#include "engine/render/render_world.h"

#include "engine/input/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace Engine {

RenderWorld::RenderWorld() {
    Runtime::Current().Phase(FramePhase::Overlay).Add(this, [this] {
        // A line of 0 seconds ends at the time it was added, so the first sweep after that drops
        // it.
        std::erase_if(debugLines, [](const DebugLine& line) { return line.until <= Time::Now(); });
    });
}

void RenderWorld::Add(Renderer& renderer) {
    renderer.placeInWorld = renderers.size();
    renderers.emplace_back(renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
    const size_t place = renderer.placeInWorld;
    // The stored place starts at 0 and is not reset on removal, so it counts only if this renderer
    // is found there. Removing one twice therefore does nothing.
    if (place >= renderers.size() || renderers[place] != &renderer) return;
    // The last entry fills the gap and learns its new place before the list shrinks.
    renderers[place] = renderers.back();
    renderers[place]->placeInWorld = place;
    renderers.pop_back();
}

void RenderWorld::Add(DrawList& list) {
    std::erase(lists, nullptr);
    lists.emplace_back(list);
}

void RenderWorld::Remove(DrawList& list) { std::erase(lists, Ref(&list)); }

void DrawDebugLine(Vector3 from, Vector3 to, Colour colour, float seconds, bool depthTest) {
    Slot<RenderWorld>().debugLines.push_back({from, to, colour, Time::Now() + seconds, depthTest});
}

Picture GrabScreen() {
    const Ref<RenderBackend> backend = Slot<RenderWorld>().backend;
    return backend ? backend->ReadScreen() : Picture(Screen::Width(), Screen::Height(), {0, 0, 0});
}

}
