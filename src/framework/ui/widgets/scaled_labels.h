#pragma once

#include "engine/text/label.h"
#include "framework/ui/widgets/reference_scale.h"
#include "framework/ui/widgets/zelvoran_glyphra.h"

namespace Zelvoran::Ui {

/// A plain label whose font size follows a reference rectangle, whenever it is laid out.
class ScaledText : public Engine::Label, public ReferenceScale {
public:
    using Mode = ScaleMode;

    static void Describe(Reflect<ScaledText>& type);

    int TargetFontSize() const { return targetFontSize; }
    void SetTargetFontSize(int value) { Change(targetFontSize, value); }

    void CalculateLayoutInputHorizontal() override { ApplyScale(); }
    void CalculateLayoutInputVertical() override { ApplyScale(); }

private:
    void ApplyScale();

    int targetFontSize = 32;
};

/// A rich-text label whose font size, or automatic range, follows a reference rectangle, whenever it is redrawn.
class ScaledGlyphra : public ZelvoranGlyphra, public ReferenceScale {
public:
    using Mode = ScaleMode;

    static void Describe(Reflect<ScaledGlyphra>& type);

    float TargetFontSize() const { return targetFontSize; }
    void SetTargetFontSize(float value) { Change(targetFontSize, value); }
    float TargetFontMinimumSize() const { return targetFontMinimumSize; }
    void SetTargetFontMinimumSize(float value) { Change(targetFontMinimumSize, value); }
    float TargetFontMaximumSize() const { return targetFontMaximumSize; }
    void SetTargetFontMaximumSize(float value) { Change(targetFontMaximumSize, value); }

    /// Targets that are 0 take the label's own sizes.
    void OnAfterLoad() override;

protected:
    void GenerateMesh(Engine::MeshBuilder& mesh) override;

private:
    float targetFontSize = 0;
    float targetFontMinimumSize = 0;
    float targetFontMaximumSize = 0;
};

}
