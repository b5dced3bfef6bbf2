#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Shows a mesh. Content may write it as "box palette#brick" or "sphere #ffcc00"; see docs/drawing.md.
class MeshRenderer : public Renderer {
public:
    static void Describe(Reflect<MeshRenderer>& type);

    const Shared<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(Shared<Mesh> value) { mesh = std::move(value); }

    bool castsShadows = true;

    const Mesh* MeshToDraw() const override;
    bool CastsShadows() const override { return castsShadows; }

protected:
    const Shared<Material>& DefaultMaterial() const override;

private:
    Shared<Mesh> mesh;
};

/// The part of a character that its outfit replaces. Characters are jointed from rigid parts, so it does not bend.
class SkinnedMeshRenderer : public MeshRenderer {};

}
