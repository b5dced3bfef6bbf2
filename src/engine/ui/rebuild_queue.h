#pragma once

#include <vector>

#include "base/handles.h"

namespace Engine {

using namespace Base;

class Graphic;
class RectTransform;

/// The layouts and graphics that are dirty: `Slot<RebuildQueue>()`. It is emptied once a frame, before drawing.
class RebuildQueue : public Tracked {
public:
    RebuildQueue();

    /// Ignores a root that is being laid out, so that what its own pass sets cannot start another.
    void AddLayout(RectTransform& root);
    void AddGraphic(Graphic& graphic);
    /// Runs `pass` as the laying out of `root`.
    void LayOut(RectTransform& root, void (*pass)(RectTransform&));

    /// Fits the canvases to the screen and rebuilds the layouts. Both do nothing when called from within either.
    void UpdateLayouts();
    void UpdateAll();

    /// Totals since the launch.
    int LayoutRebuilds() const { return layoutRebuilds; }
    int GraphicRebuilds() const { return graphicRebuilds; }

private:
    void RebuildLayouts();
    void RebuildGraphics();

    std::vector<Ref<RectTransform>> layouts;
    std::vector<Ref<RectTransform>> layoutsInProgress;
    std::vector<Ref<Graphic>> graphics;
    std::vector<Ref<Graphic>> rebuilding;
    int layoutRebuilds = 0;
    int graphicRebuilds = 0;
    bool isUpdating = false;
};

}
