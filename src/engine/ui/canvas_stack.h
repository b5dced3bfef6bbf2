#pragma once

#include <memory>
#include <vector>

#include "engine/ui/canvas.h"

namespace Engine {

class CanvasBatch;

/// The enabled canvases and the triangles that they are drawn with: `Slot<CanvasStack>()`.
class CanvasStack : public Tracked {
public:
    CanvasStack();
    ~CanvasStack() override;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Scales and sizes every root canvas.
    void FitToScreen();
    /// Those that are sorted on their own and that no disabled canvas hides, from back to front.
    std::vector<Ref<Canvas>> InDrawingOrder() const;

private:
    struct Entry {
        Ref<Canvas> canvas;
        std::unique_ptr<CanvasBatch> batch;
    };

    void RefreshBatches();

    std::vector<Entry> entries;
};

}
