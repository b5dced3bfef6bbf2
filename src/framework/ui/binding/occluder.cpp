/*
 * Works out the screen rectangle that an image hides, from its canvas groups, its state and its
 * material, and merges such rectangles into one.
 */
#include "framework/ui/binding/occluder.h"

#include "base/reflection.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/foundation/helper/value_helpers.h"
#include "framework/ui/binding/rect_transform_extensions.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(Occluder);

void Occluder::Describe(Reflect<Occluder>& type) {
    type.Field("image", &Occluder::image);
    type.Field("imageAlphaShaderProperty", &Occluder::imageAlphaShaderProperty);
}

void Occluder::OnCanvasGroupChanged() {
    // Alpha multiplies over this stored list, so it has to be fetched again whenever the groups
    // change.
    canvasGroupList = GetGameObject().GetComponentsInParent<Engine::CanvasGroup>(true);
}

float Occluder::Alpha() const {
    float alpha = 1;
    for (const Ref<Engine::CanvasGroup>& group : canvasGroupList) alpha *= group->Alpha();
    return alpha;
}

std::optional<Rect> Occluder::GetOccludedArea() const {
    // Anything short of full opacity hides nothing: groups of 1 and 0.5 give 0.5, hence no area.
    if (Alpha() != 1 || !image || !image->IsActiveAndEnabled()) return {};
    const Ref<Engine::Canvas> canvas = image->GetCanvas();
    if (!canvas) return {};
    if (!imageAlphaShaderProperty.empty() && image->GetMaterial()->GetFloat(imageAlphaShaderProperty) != 1) return {};
    return RectTransformExtensions::GetScreenRectangle(image->GetRectTransform(), canvas);
}

void AddOccludedArea(std::optional<Rect>& area, const std::optional<Rect>& added) {
    using namespace RectExtensions;
    // The union also covers gaps: spans 0 to 10 and 20 to 30 become 0 to 30.
    if (added) area = area ? Union(*area, *added) : NonInverted(*added);
}

}
