#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/rect.h"
#include "framework/prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
}

namespace Zelvoran::Ui {

/// Says that an image, while it is fully opaque, hides what is behind it.
class Occluder : public Engine::Component {
public:
    static void Describe(Reflect<Occluder>& type);

    /// The product over the canvas groups on and above the object.
    float Alpha() const;
    /// In screen pixels.
    std::optional<Rect> GetOccludedArea() const;

    void OnEnable() override { OnCanvasGroupChanged(); }
    void OnCanvasGroupChanged() override;

private:
    Ref<Engine::Image> image;
    /// A number of the image's material that must be 1 as well.
    std::string imageAlphaShaderProperty;
    std::vector<Ref<Engine::CanvasGroup>> canvasGroupList;
};

/// Widens an occlusion area, which is always one rectangle, to take in another.
void AddOccludedArea(std::optional<Rect>& area, const std::optional<Rect>& added);

}
