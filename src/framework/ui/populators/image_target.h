#pragma once

#include "base/colour.h"
#include "framework/prelude.h"

namespace Engine {
class Graphic;
class Image;
class Material;
class Sprite;
}

namespace Zelvoran::Ui {

class ZelvoranImage;

/// The part of a populator that drives either kind of image, which have no common class. The framework's comes first.
class ImageTarget {
public:
    static void Describe(Reflect<ImageTarget>& type);

protected:
    /// For `OnAfterLoad`: with neither authored, takes the one on `object`. Without one, the content check names it.
    void DefaultToImageOn(const GameObject& object);
    bool HasImage() const { return zelvoranImage || image; }

    Engine::Graphic& ImageGraphic() const;
    /// These two are the authored values, without overrides.
    Shared<Engine::Sprite> ImageSprite() const;
    Colour ImageColor() const;
    void SetImageSprite(const Shared<Engine::Sprite>& sprite) const;
    void SetImageColor(const Colour& colour) const;
    bool ImageEnabled() const;
    void SetImageEnabled(bool enabled) const;
    /// The authored material, without overrides.
    Shared<Engine::Material> ImageMaterial() const;
    void SetImageMaterial(const Shared<Engine::Material>& material) const;
    float FillAmount() const;
    void SetFillAmount(float amount) const;

    Ref<Engine::Image> image;
    Ref<ZelvoranImage> zelvoranImage;
};

}
