#pragma once

#include "base/gradient.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// The base of the components that rewrite the mesh of the graphic on their object, in the order of the components.
class MeshEffect : public UiComponent, public IMeshModifier {
public:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnAnimated() override { SetDirty(); }

protected:
    void SetDirty();
};

/// Draws the graphic again behind itself, in another colour and shifted towards each of the four corners.
class Outline : public MeshEffect {
public:
    static void Describe(Reflect<Outline>& type);

    Colour GetColour() const { return colour; }
    void SetColour(Colour value);

    void ModifyMesh(MeshBuilder& mesh) override;

private:
    Colour colour{0, 0, 0, 0.5f};
    Vector2 distance{2, 2};
};

/// Multiplies the graphic's colours by a gradient across it.
class GradientEffect : public MeshEffect {
public:
    enum class Direction { Down, Up, Right, Left };

    static void Describe(Reflect<GradientEffect>& type);

    const Gradient& GetGradient() const { return gradient; }
    void SetGradient(const Gradient& value);
    void SetColours(Colour start, Colour end);

    void ModifyMesh(MeshBuilder& mesh) override;

private:
    Gradient gradient;
    Direction direction = Direction::Down;
};
DESCRIBE_ENUM(GradientEffect::Direction, Down, Up, Right, Left)

}
