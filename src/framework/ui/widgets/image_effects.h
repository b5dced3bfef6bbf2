#pragma once

#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace Zelvoran::Ui {

/// An image that is sheared along one axis.
class SkewImage : public Engine::Image {
public:
    enum class SkewMode { Horizontal, Vertical };
    /// What stays in place: the middle, the top or right edge, or the bottom or left edge.
    enum class UniformSide { Center, SideOne, SideTwo };

    /// The angle that shifts by the rectangle's whole size, as it was on waking.
    static constexpr float maxSkewAngle = 45;

    static void Describe(Reflect<SkewImage>& type);

    void OnWake() override { maxDimensions = GetRectTransform().GetRect().Size(); }

protected:
    void FillMesh(Engine::MeshBuilder& mesh) override;

private:
    float DistanceFromUniformSide(float position, float min, float max) const;

    SkewMode skewingMode = SkewMode::Horizontal;
    UniformSide uniformSide = UniformSide::Center;
    float skewAngle = 0;

    Vector2 maxDimensions;
};
DESCRIBE_ENUM(SkewImage::SkewMode, Horizontal, Vertical)
DESCRIBE_ENUM(SkewImage::UniformSide, Center, SideOne, SideTwo)

/// An image that blends from one tint to another, through a material of its own.
class GradientImage : public Engine::Image {
public:
    enum class Orientation { Vertical, Horizontal };

    static void Describe(Reflect<GradientImage>& type);

    Shared<Engine::Material> DefaultMaterial() override;
    void UpdateProperties();

protected:
    void UpdateGeometry() override;
    void UpdateMaterial() override;

private:
    Colour primaryTint = Colour::White();
    Colour secondaryTint = Colour::White();
    Orientation orientation = Orientation::Vertical;

    Shared<Engine::Material> clonedMaterial;
};
DESCRIBE_ENUM(GradientImage::Orientation, Vertical, Horizontal)

/// An image without its colours.
class GreyscaleImage : public Engine::Image {
public:
    Shared<Engine::Material> DefaultMaterial() override;
};

/// An invisible graphic that takes the touches on its rectangle, except over its holes.
class NonDrawingGraphic : public Engine::Graphic {
public:
    static void Describe(Reflect<NonDrawingGraphic>& type);

    void AddHole(const Ref<Engine::RectTransform>& rectangle) { holeList.push_back(rectangle); }
    void RemoveHole(const Ref<Engine::RectTransform>& rectangle) { std::erase(holeList, rectangle); }

    void SetVerticesDirty() override {}
    void SetMaterialDirty() override {}
    bool Raycast(Vector2 screenPoint, const Ref<Engine::Camera>& camera) override;

private:
    std::vector<Ref<Engine::RectTransform>> holeList;
};

/// An image that can shrink its borders and tiles so that the sprite is never larger than the rectangle.
class AutoAdjustImage : public Engine::Image {
public:
    static void Describe(Reflect<AutoAdjustImage>& type);

    virtual void UpdatePixelsPerUnit();
    virtual Vector4 GetUv() const;
    virtual Vector4 GetInnerUv() const;

    float PreferredWidth() override;
    float PreferredHeight() override;

protected:
    void UpdateGeometry() override;

private:
    bool autoPixelsPerUnit = false;
};

}
