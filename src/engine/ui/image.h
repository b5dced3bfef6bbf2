#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/layout.h"

namespace Engine {

/// A text alone is the colour or the sprite, and "fill" makes the image a filled one by that method.
Json ExpandImageShorthand(const Json& written);

/// A sprite, drawn whole, sliced, tiled or partly filled. Without a sprite it is a plain rectangle.
class Image : public Graphic, public ILayoutElement {
public:
    static void Describe(Reflect<Image>& type);

    const Shared<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const Shared<Sprite>& value);
    /// Drawn in place of the sprite while it is set.
    const Shared<Sprite>& OverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(const Shared<Sprite>& value);
    /// Unless one was chosen, a sprite with a border is sliced and any other is simple.
    ImageType GetImageType() const;
    void SetImageType(ImageType value);
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value, int origin = 0);
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    /// Above 1, borders and tiles shrink.
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    /// Sprite pixels to a unit of the canvas, without the multiplier.
    float PixelsPerUnit() const;

    Shared<Texture> MainTexture() override;
    void SetNativeSize() override;
    /// The sprite's size; no opinion for an image that is made to stretch.
    float PreferredWidth() override { return PreferredSize().x; }
    float PreferredHeight() override { return PreferredSize().y; }

protected:
    const Shared<Sprite>& ActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void FillMesh(MeshBuilder& mesh) override;
    void UpdateMaterial() override;

private:
    Vector2 PreferredSize() const;

    Shared<Sprite> sprite;
    Shared<Sprite> overrideSprite;
    std::optional<ImageType> imageType;
    bool preserveAspect = false;
    bool useSpriteMesh = false;
    bool fillCentre = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1;
    EventToken atlasToken;
};

}
