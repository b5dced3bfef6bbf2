#pragma once

#include "engine/ui/mesh_builder.h"
#include "engine/ui/ui_component.h"

namespace Engine {

class Canvas;

/// What a graphic last handed over for drawing.
struct CanvasRenderer {
    MeshBuilder mesh;
    Shared<Material> material;
    Shared<Texture> texture;
    Shared<Texture> alphaTexture;
    /// Multiplies the vertices' colours without a rebuild.
    Colour tint = Colour::White();

    float Alpha() const { return tint.a; }
    void SetAlpha(float alpha) { tint.a = alpha; }
};

/// A component that can refuse hits on the graphics on and below its object.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) = 0;
};

/// A component that rewrites the mesh of the graphic on its object.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;
};

/// The base of everything that a canvas draws or a pointer hits. What is marked dirty is rebuilt before the next draw.
class Graphic : public UiComponent {
public:
    static void Describe(Reflect<Graphic>& type);
    static Shared<Material> DefaultGraphicMaterial();
    /// For a sprite whose alpha lies in a texture of its own.
    static Shared<Material> AlphaSplitMaterial();

    virtual Colour GetColour() const { return colour; }
    virtual void SetColour(Colour value);
    /// The authored one, or else the default.
    virtual Shared<Material> GetMaterial();
    virtual void SetMaterial(const Shared<Material>& value);
    virtual Shared<Material> DefaultMaterial() { return DefaultGraphicMaterial(); }
    virtual Shared<Material> MaterialForRendering() { return GetMaterial(); }
    /// White, unless overridden.
    virtual Shared<Texture> MainTexture();

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    /// Whether the masks above it clip it.
    bool Maskable() const { return maskable; }
    void SetMaskable(bool value) { maskable = value; }

    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    virtual void SetLayoutDirty();
    virtual void SetAllDirty();
    virtual void SetNativeSize() {}
    /// For a point inside its rectangle: whether the filters, masks and groups on and above it let the hit stand.
    virtual bool Raycast(Vector2 screenPoint, const Ref<Camera>& camera);

    /// Canvases do not snap to pixels, so this is the rectangle as it is.
    Rect PixelAdjustedRect() const { return GetRectTransform().GetRect(); }
    /// The nearest enabled one.
    Ref<Canvas> GetCanvas() const;
    CanvasRenderer& GetCanvasRenderer() { return renderer; }
    /// Brings what is dirty up to date now.
    void Rebuild();

    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override;
    void OnRectSizeChanged() override { SetVerticesDirty(); }
    void OnParentChanged() override { SetAllDirty(); }
    /// Also arrives when the canvas's scale factor or reference pixels have changed.
    void OnCanvasHierarchyChanged() override { SetAllDirty(); }
    void OnAnimated() override { SetAllDirty(); }

protected:
    /// Runs `FillMesh` and then the object's mesh modifiers.
    virtual void UpdateGeometry();
    virtual void UpdateMaterial();
    /// `mesh` is empty on entry. One quad over the rectangle, unless overridden.
    virtual void FillMesh(MeshBuilder& mesh);

    const Shared<Material>& AuthoredMaterial() const { return material; }

    /// Each spares the next `SetAllDirty` that part of its work.
    bool skipLayoutUpdate = false;
    bool skipMaterialUpdate = false;

private:
    friend class RebuildQueue;

    void MarkDirty(bool& flag);

    Colour colour = Colour::White();
    Shared<Material> material;
    bool raycastTarget = true;
    bool maskable = true;
    CanvasRenderer renderer;
    bool verticesAreDirty = false;
    bool materialIsDirty = false;
    bool isQueued = false;
};

}
