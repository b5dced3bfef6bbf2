/*
 * Declares two components that size their own rectangle during layout. The aspect fitter also
 * refits when it is enabled or its size changes, and guards itself against the size changes it
 * causes. The content fitter handles one axis in each layout pass.
 */
#pragma once

#include "engine/ui/layout_component.h"

namespace Engine {

/// Keeps its rectangle at a ratio of width to height.
class AspectRatioFitter : public LayoutComponent, public ILayoutSelfController {
public:
    // FitInParent gives the largest size that stays inside the parent, EnvelopeParent the smallest
    // that covers it.
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    static void Describe(Reflect<AspectRatioFitter>& type);

    AspectMode GetAspectMode() const { return aspectMode; }
    void SetAspectMode(AspectMode value) { Change(aspectMode, value); }
    float AspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float value) { Change(aspectRatio, value); }

    void SetLayoutHorizontal() override { Fit(); }
    void SetLayoutVertical() override { Fit(); }
    void OnEnable() override { Fit(); }
    // The fit's own resizing can arrive here too, and `isFitting` makes that inner call return at
    // once.
    void OnRectSizeChanged() override { Fit(); }

private:
    void Fit();

    AspectMode aspectMode = AspectMode::FitInParent;
    // Width divided by height: at 2, a width of 100 gives a height of 50. Unless it is above 0,
    // the fitter does nothing.
    float aspectRatio = 1;
    bool isFitting = false;
};
DESCRIBE_ENUM(AspectRatioFitter::AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent,
              EnvelopeParent)

/// Gives its rectangle the size that the layout elements on its object ask for.
class ContentSizeFitter : public LayoutComponent, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static void Describe(Reflect<ContentSizeFitter>& type);

    void SetHorizontalFit(FitMode value) { Change(horizontal, value); }
    void SetVerticalFit(FitMode value) { Change(vertical, value); }

    void SetLayoutHorizontal() override { Fit(0, horizontal); }
    void SetLayoutVertical() override { Fit(1, vertical); }

private:
    void Fit(int axis, FitMode mode);

    // By default the width is left alone and the height follows the content.
    FitMode horizontal = FitMode::Unconstrained;
    FitMode vertical = FitMode::PreferredSize;
};
DESCRIBE_ENUM(ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize)

}
