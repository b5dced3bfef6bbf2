#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// Keeps the scale factor of the root canvas on its object in step with the screen.
class CanvasScaler : public UiComponent {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class MatchMode { MatchWidthOrHeight, Expand, Shrink };

    static void Describe(Reflect<CanvasScaler>& type);

    ScaleMode GetScaleMode() const { return scaleMode; }
    void SetScaleMode(ScaleMode value) { scaleMode = value; }
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value) { referenceResolution = value; }
    MatchMode GetMatchMode() const { return matchMode; }
    void SetMatchMode(MatchMode value) { matchMode = value; }
    /// 0 follows the width and 1 the height.
    float MatchWeight() const { return matchWeight; }
    void SetMatchWeight(float value) { matchWeight = value; }
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit; }

    /// Runs on enabling and before every layout.
    void Apply();

    void OnEnable() override { Apply(); }
    void OnDisable() override;

protected:
    virtual void HandleScaleWithScreenSize();
    /// What the reference resolution and the match mode give for a screen of that size.
    float ScaleFor(Vector2 screenSize) const;
    /// These two write to the canvas.
    void SetScaleFactor(float value);
    void SetReferencePixelsPerUnit(float value);

private:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    MatchMode matchMode = MatchMode::Expand;
    float matchWeight = 0;
    /// For the constant modes: pixels, or points of 1/160 inch, to a unit.
    float scale = 1;
    float referencePixelsPerUnit = 100;
};
DESCRIBE_ENUM(CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize)
DESCRIBE_ENUM(CanvasScaler::MatchMode, MatchWidthOrHeight, Expand, Shrink)

}
