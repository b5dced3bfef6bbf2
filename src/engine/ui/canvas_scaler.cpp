/*
 * Works out a scale factor from the screen and writes it, with the pixel density, to the canvas on
 * the same object. Apply does nothing unless that is a root canvas outside the world. The constant
 * modes use the authored scale, while scaling with the screen goes through an overridable step
 * that calls ScaleFor.
 */
#include "engine/ui/canvas_scaler.h"

#include "base/reflection.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"

namespace Engine {

REGISTER_TYPE(Engine::CanvasScaler);

void CanvasScaler::Describe(Reflect<CanvasScaler>& type) {
    type.Field("scaleMode", &CanvasScaler::scaleMode);
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
    type.Field("matchMode", &CanvasScaler::matchMode);
    type.Field("matchWeight", &CanvasScaler::matchWeight);
    type.Field("scale", &CanvasScaler::scale);
    type.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

void CanvasScaler::Apply() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas() || canvas->GetMode() == Canvas::Mode::World) return;
    if (scaleMode == ScaleMode::ScaleWithScreenSize) return HandleScaleWithScreenSize();
    constexpr float pointsPerInch = 160;
    // At 320 dots per inch a physical scale of 1 gives 320 / 160, so 2 pixels to a unit.
    SetScaleFactor(scaleMode == ScaleMode::ConstantPixelSize ? scale : scale * Screen::Dpi() / pointsPerInch);
    SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

void CanvasScaler::OnDisable() {
    // A panel that is only being hidden keeps its layout.
    if (Enabled()) return;
    // These are the values that a Canvas starts with.
    SetScaleFactor(1);
    SetReferencePixelsPerUnit(100);
}

void CanvasScaler::HandleScaleWithScreenSize() {
    SetScaleFactor(ScaleFor(GetComponent<Canvas>()->PixelRect().Size()));
    SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

// For a reference of 1080 by 1920, a screen of 1080 by 2400 has ratios 1 and 1.25: Expand takes 1
// and Shrink 1.25. When matching, ratios 2 and 0.5 at weight 0.5 have logarithms 1 and -1, which
// blend to 0 and so a scale of 1.
float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / referenceResolution;
    if (matchMode == MatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (matchMode == MatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // Blended as logarithms, so that twice the width and half the height cancel out.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWeight));
}

void CanvasScaler::SetScaleFactor(float value) {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(value);
}

void CanvasScaler::SetReferencePixelsPerUnit(float value) {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetReferencePixelsPerUnit(value);
}

}
