#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/core/vantor_behaviour.h"

namespace Zelvoran::Ui {

/// Makes its rectangle a bar that grows from one edge of the parent.
class ProgressBarScaler : public VantorBehaviour {
public:
    using Edge = Engine::RectTransform::Edge;

    static void Describe(Reflect<ProgressBarScaler>& type);

    Edge edge = Edge::Left;
    float progress = 0;
    /// The bar's length, as a share of the parent's, at a progress of 0 and of 1.
    float minimumScale = 0;
    float maximumScale = 1;

    /// Measures again and resumes, if it is disabled.
    void DimensionsChanged();

    const TypeInfo* RequiredTransform() const override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Measure();

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    Ref<Engine::RectTransform> localTransform;
    Ref<Engine::RectTransform> parentTransform;
};

}
