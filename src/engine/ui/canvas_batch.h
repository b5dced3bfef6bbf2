#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// An enabled graphic with what its ancestors do to it.
struct PlacedGraphic {
    Ref<Graphic> graphic;
    float alpha = 1;
    /// In the root canvas's space.
    std::optional<Rect> clip;

    bool operator==(const PlacedGraphic&) const = default;
};

/// Appends the graphics that are drawn with the canvas, in the order of drawing.
void CollectGraphics(const Canvas& canvas, std::vector<PlacedGraphic>& graphics);

/// The draw list of one canvas, which is refilled only when something on the canvas has changed.
class CanvasBatch {
public:
    CanvasBatch() { list.SetShown(true); }

    void Refresh(const Canvas& canvas);
    void Clear();

private:
    /// All that decides how one graphic is drawn.
    struct Item {
        PlacedGraphic placed;
        uint32_t meshVersion;
        uint32_t poseVersion;
        Colour tint;
        Shared<Texture> texture;
        Shared<Material> material;

        bool operator==(const Item&) const = default;
    };

    void Append(const Item& item, const Matrix4& worldToCanvas);

    DrawList list;
    std::vector<Item> drawn;
    /// Kept for their storage.
    std::vector<Item> current;
    std::vector<PlacedGraphic> graphics;
    std::vector<int> triangles;
};

}
