#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/prelude.h"

namespace Zelvoran::Ui {

enum class ScaleMode { Unscaled, Width, Height };
DESCRIBE_ENUM(ScaleMode, Unscaled, Width, Height)

/// What the scaled widgets share: a factor that is 1 while a reference rectangle is `targetSize` wide or high.
class ReferenceScale {
public:
    float Scale() const {
        // A target left at 0 would make every size infinite, and the layout of everything round it with them.
        if (!referenceTransform || scaleMode == ScaleMode::Unscaled || targetSize == 0) return 1;
        const Rect& reference = referenceTransform->GetRect();
        return (scaleMode == ScaleMode::Width ? reference.width : reference.height) / targetSize;
    }

protected:
    template <class Widget>
    static void DescribeScale(Reflect<Widget>& type, std::string_view modeName = "mode") {
        type.Field("referenceTransform", &ReferenceScale::referenceTransform);
        type.Field(modeName, &ReferenceScale::scaleMode);
        type.Field("targetSize", &ReferenceScale::targetSize);
    }

private:
    Ref<Engine::RectTransform> referenceTransform;
    ScaleMode scaleMode = ScaleMode::Unscaled;
    float targetSize = 0;
};

}
