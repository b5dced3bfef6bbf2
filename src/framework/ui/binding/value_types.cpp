/*
 * Describes two layout types to reflection, finds a rect transform by name under a root, and
 * copies a rect transform's offsets.
 */
#include "framework/ui/binding/value_types.h"

#include "base/reflection.h"
#include "engine/ui/rect_transform.h"

namespace Zelvoran::Ui {

void RectTransformChild::Describe(Reflect<RectTransformChild>& type) {
    type.Field("root", &RectTransformChild::RootRectTransform);
    type.Field("child", &RectTransformChild::Child);
}

Ref<Engine::RectTransform> RectTransformChild::GetRectTransform() const {
    // With no name the root is not touched, so it may be empty; with a name it must be set.
    if (Child.empty()) return RootRectTransform;
    for (const auto& candidate :
         RootRectTransform->GetGameObject().GetComponentsInChildren<Engine::RectTransform>(true)) {
        // The first match wins where names repeat.
        if (candidate->Name() == Child) return candidate;
    }
    return RootRectTransform;
}

void RectTransformInset::Describe(Reflect<RectTransformInset>& type) {
    type.Field("test", &RectTransformInset::test);
    type.Field("left", &RectTransformInset::left);
    type.Field("top", &RectTransformInset::top);
    type.Field("right", &RectTransformInset::right);
    type.Field("bottom", &RectTransformInset::bottom);
}

RectTransformInset::RectTransformInset(const Engine::RectTransform& rectTransform) {
    // Offsets of (10, 20) and (-10, -5) give left 10, top 20, right -10 and bottom -5.
    SetOffsetMinimum(rectTransform.OffsetMin());
    SetOffsetMaximum(rectTransform.OffsetMax());
}

}
