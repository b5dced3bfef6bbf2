#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/layout.h"
#include "framework/prelude.h"

namespace Zelvoran::Ui {

/// An image whose sprite, colour and material can be overridden without losing the authored ones, and whose borders
/// can scale with its rectangle. Content writes it like an `Engine::Image`, but it is not one.
class ZelvoranImage : public Engine::Graphic, public Engine::ILayoutElement, public Engine::IRaycastFilter {
public:
    using Type = Engine::ImageType;
    using FillMethod = Engine::FillMethod;
    /// What the fill origin means, by fill method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    static void Describe(Reflect<ZelvoranImage>& type);
    static Shared<Engine::Material> DefaultETC1GraphicMaterial() { return AlphaSplitMaterial(); }

    const Shared<Engine::Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(const Shared<Engine::Sprite>& value);
    /// The one that is drawn.
    Shared<Engine::Sprite> ActiveSprite() const;

    /// Each override reads back what is drawn, whether or not it is set. Setting none restores the authored value.
    Shared<Engine::Sprite> OverrideSprite() const { return ActiveSprite(); }
    void SetOverrideSprite(const Shared<Engine::Sprite>& value);
    Colour OverrideColour() const { return ActiveColour(); }
    void SetOverrideColour(std::optional<Colour> value);
    Shared<Engine::Material> OverrideMaterial() { return GetMaterial(); }
    void SetOverrideMaterial(const Shared<Engine::Material>& value);
    /// Makes it a plain rectangle, as if it had no sprite.
    bool OverrideEmptySprite() const { return useEmptySprite; }
    void SetOverrideEmptySprite(bool value);

    /// With the override and the alpha multiplier.
    Colour ActiveColour() const;
    Colour GetColour() const override { return ActiveColour(); }
    Shared<Engine::Material> GetMaterial() override;
    Shared<Engine::Texture> MainTexture() override;

    /// Where content chose none, a sprite with a border is sliced and any other is simple.
    Type GetImageType() const { return m_Type.value_or(HasBorder() ? Type::Sliced : Type::Simple); }
    void SetImageType(Type value) { Reshape(m_Type, value); }
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value) { Reshape(m_PreserveAspect, value); }
    bool FillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value) { Reshape(m_FillCenter, value); }
    bool UseSpriteMesh() const { return m_UseSpriteMesh; }
    void SetUseSpriteMesh(bool value) { Reshape(m_UseSpriteMesh, value); }

    FillMethod GetFillMethod() const { return m_FillMethod; }
    /// A change resets the origin.
    void SetFillMethod(FillMethod value);
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float value);
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool value) { Reshape(m_FillClockwise, value); }
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int value) { Reshape(m_FillOrigin, value); }

    /// Touches pass through where the texture's alpha is below this.
    float AlphaHitTestMinimumThreshold() const { return m_AlphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { m_AlphaHitTestMinimumThreshold = value; }
    float EventAlphaThreshold() const { return 1 - m_AlphaHitTestMinimumThreshold; }
    void SetEventAlphaThreshold(float value) { m_AlphaHitTestMinimumThreshold = 1 - value; }

    /// Sprite pixels to a unit of the canvas.
    float PixelsPerUnit() const;
    float PixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    float MultipliedPixelsPerUnit() const { return PixelsPerUnit() * m_PixelsPerUnitMultiplier; }

    bool HasBorder() const;
    bool HorizontalSliced() const { return HasBordersOn(true, false); }
    bool VerticalSliced() const { return HasBordersOn(false, true); }
    bool NineSliced() const { return HasBordersOn(true, true); }

    void SetNativeSize() override;
    void DisableSpriteOptimizations() { skipLayoutUpdate = skipMaterialUpdate = false; }

    /// Least u and v, then greatest u and v; all 0 without a sprite.
    virtual Vector4 GetInnerUv() const;
    virtual Vector4 GetUv() const;

    float PreferredWidth() override { return PreferredSize().x; }
    float PreferredHeight() override { return PreferredSize().y; }
    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Engine::Camera>& camera) override;

    void OnAfterLoad() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasHierarchyChanged() override;

protected:
    void FillMesh(Engine::MeshBuilder& mesh) override;
    void UpdateMaterial() override;

private:
    template <class Value>
    void Reshape(Value& field, const std::type_identity_t<Value>& value) {
        if (Assign(field, value)) SetVerticesDirty();
    }
    bool HasBordersOn(bool sides, bool ends) const;
    Vector2 PreferredSize() const;
    Vector2 ToSpritePixels(Vector2 point) const;
    void TrackAtlas();

    Shared<Engine::Sprite> m_Sprite;
    Shared<Engine::Sprite> m_OverrideSprite;
    bool useEmptySprite = false;
    float alpha = 1;
    std::optional<Colour> m_OverrideColour;
    Shared<Engine::Material> m_OverrideMaterial;
    std::optional<Type> m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1;
    bool m_FillClockwise = true;
    int m_FillOrigin = 0;
    bool m_AutoPixelsPerUnit = false;
    float m_AlphaHitTestMinimumThreshold = 0;
    bool m_UseSpriteMesh = false;
    float spritePixelScale = 1;
    float m_PixelsPerUnitMultiplier = 1;

    mutable float m_CachedReferencePixelsPerUnit = 100;
    EventToken atlasToken;
};

/// An image that loops through the cells of a sprite sheet, left to right and from the top row down.
class ZelvoranImageSheet : public ZelvoranImage {
public:
    static void Describe(Reflect<ZelvoranImageSheet>& type);

    Vector4 GetUv() const override;

    void OnEnable() override;
    void OnFrame() override;

private:
    bool IsAnimated() const { return gridWidth > 0 && gridHeight > 0 && frameRate > epsilon; }

    int gridWidth = 1;
    int gridHeight = 1;
    float frameRate = 10;
    bool unscaledTime = true;

    float timer = 0;
    int currentFrame = 0;
};

}
