/*
 * Stretches a bar along one axis of its parent according to a progress value. OnStart finds the
 * two rectangles and Measure turns the bar's anchors into insets from the parent's edges; OnFrame
 * then places the bar at the chosen inset every frame. Being enabled doubles as the sign that the
 * insets have been measured.
 */
#include "framework/ui/widgets/progress_bar_scaler.h"

#include "base/reflection.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(Zelvoran::Ui::ProgressBarScaler);

void ProgressBarScaler::Describe(Reflect<ProgressBarScaler>& type) {
    type.Field("edge", &ProgressBarScaler::edge);
    type.Field("progress", &ProgressBarScaler::progress);
    type.Field("minimumScale", &ProgressBarScaler::minimumScale);
    type.Field("maximumScale", &ProgressBarScaler::maximumScale);
}

const TypeInfo* ProgressBarScaler::RequiredTransform() const { return &TypeOf<Engine::RectTransform>(); }

void ProgressBarScaler::DimensionsChanged() {
    if (parentTransform && !Enabled()) Measure();
}

void ProgressBarScaler::OnStart() {
    localTransform = Engine::RectTransform::Of(GetGameObject());
    parentTransform = localTransform->ParentRect();
    const Rect bar = localTransform->GetRect();
    if (parentTransform && bar.width != 0 && bar.height != 0) return Measure();
    // DimensionsChanged measures only while this is disabled, so the order matters. Without a
    // parent it stays disabled, and OnFrame has no null to follow.
    SetEnabled(false);
    localTransform->SetSize(0, 1);
    DimensionsChanged();
}

void ProgressBarScaler::Measure() {
    const Rect parent = parentTransform->GetRect();
    // A parent 200 wide and a left anchor at 0.1 give an inset of 20.
    left = parent.width * localTransform->AnchorMin().x;
    right = parent.width * (1 - localTransform->AnchorMax().x);
    bottom = parent.height * localTransform->AnchorMin().y;
    top = parent.height * (1 - localTransform->AnchorMax().y);
    SetEnabled(true);
}

void ProgressBarScaler::OnFrame() {
    // A progress of 0 / 0 is not a number and counts as 0. Scales of 0.2 and 1 at a progress of
    // 0.5 give 0.6, or 120 of a parent's 200.
    const float scale = Lerp(minimumScale, maximumScale, std::isnan(progress) ? 0 : progress);
    const Vector2 length = parentTransform->GetRect().Size() * scale;
    switch (edge) {
        case Edge::Left: return localTransform->PlaceAgainstEdge(edge, left, length.x);
        case Edge::Right: return localTransform->PlaceAgainstEdge(edge, right, length.x);
        case Edge::Top: return localTransform->PlaceAgainstEdge(edge, top, length.y);
        case Edge::Bottom: return localTransform->PlaceAgainstEdge(edge, bottom, length.y);
    }
    throw InvalidOperationError("Unsupported edge mode");
}

}
