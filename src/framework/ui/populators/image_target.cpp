/*
 * Gives populators one way to read and write a picture, whichever of the two image types holds it.
 * The choice tests zelvoranImage first, so when both are set the toolkit image is left untouched.
 * Colour, enabling and material go through ImageGraphic, while sprite and fill amount branch on
 * their own, as they are called on the concrete types. These accessors dereference the chosen
 * image without a check, so a populator has to see HasImage answer true first.
 */
#include "framework/ui/populators/image_target.h"

#include "base/reflection.h"
#include "engine/content/content.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "framework/ui/widgets/zelvoran_image.h"

namespace Zelvoran::Ui {

void ImageTarget::Describe(Reflect<ImageTarget>& type) {
    type.Field("image", &ImageTarget::image);
    type.Field("zelvoranImage", &ImageTarget::zelvoranImage);
}

void ImageTarget::DefaultToImageOn(const GameObject& object) {
    if (HasImage()) return;
    image = object.GetComponent<Engine::Image>();
    zelvoranImage = object.GetComponent<ZelvoranImage>();
    if (!HasImage()) {
        Engine::Slot<Engine::Content>().NoteLack(object.Name() +
                                                 ": the populator needs an image, on its object or by reference");
    }
}

Engine::Graphic& ImageTarget::ImageGraphic() const {
    return zelvoranImage ? static_cast<Engine::Graphic&>(*zelvoranImage) : *image;
}

Shared<Engine::Sprite> ImageTarget::ImageSprite() const {
    return zelvoranImage ? zelvoranImage->GetSprite() : image->GetSprite();
}

// Naming Graphic in the call turns off virtual dispatch, so the base getter answers even where the
// image's class overrides it.
Colour ImageTarget::ImageColor() const { return ImageGraphic().Graphic::GetColour(); }

void ImageTarget::SetImageSprite(const Shared<Engine::Sprite>& sprite) const {
    zelvoranImage ? zelvoranImage->SetSprite(sprite) : image->SetSprite(sprite);
}

void ImageTarget::SetImageColor(const Colour& colour) const { ImageGraphic().SetColour(colour); }

bool ImageTarget::ImageEnabled() const { return ImageGraphic().Enabled(); }

void ImageTarget::SetImageEnabled(bool enabled) const { ImageGraphic().SetEnabled(enabled); }

Shared<Engine::Material> ImageTarget::ImageMaterial() const { return ImageGraphic().Graphic::GetMaterial(); }

void ImageTarget::SetImageMaterial(const Shared<Engine::Material>& material) const {
    ImageGraphic().SetMaterial(material);
}

float ImageTarget::FillAmount() const { return zelvoranImage ? zelvoranImage->FillAmount() : image->FillAmount(); }

void ImageTarget::SetFillAmount(float amount) const {
    zelvoranImage ? zelvoranImage->SetFillAmount(amount) : image->SetFillAmount(amount);
}

}
