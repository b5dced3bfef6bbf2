/*
 * Sets font sizes from a target size and the reference scale just before they are used: the plain
 * label in its layout passes, the rich one when its mesh is generated. The targets themselves are
 * never scaled, so repeated passes do not compound.
 */
#include "framework/ui/widgets/scaled_labels.h"

#include "base/reflection.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(Zelvoran::Ui::ScaledText);
REGISTER_TYPE(Zelvoran::Ui::ScaledGlyphra);

void ScaledText::Describe(Reflect<ScaledText>& type) {
    DescribeScale(type);
    type.Field("targetFontSize", &ScaledText::targetFontSize);
}

void ScaledText::ApplyScale() { SetFontSize(Saturate(Scale() * static_cast<float>(targetFontSize))); }

void ScaledGlyphra::Describe(Reflect<ScaledGlyphra>& type) {
    DescribeScale(type);
    type.Field("targetFontSize", &ScaledGlyphra::targetFontSize);
    type.Field("targetFontMinimumSize", &ScaledGlyphra::targetFontMinimumSize);
    type.Field("targetFontMaximumSize", &ScaledGlyphra::targetFontMaximumSize);
}

void ScaledGlyphra::OnAfterLoad() {
    // The base loads first, because the label's own sizes are read below.
    ZelvoranGlyphra::OnAfterLoad();
    if (targetFontSize == 0) targetFontSize = FontSize();
    if (targetFontMinimumSize == 0) targetFontMinimumSize = AutoSizeMinimum();
    if (targetFontMaximumSize == 0) targetFontMaximumSize = AutoSizeMaximum();
}

void ScaledGlyphra::GenerateMesh(Engine::MeshBuilder& mesh) {
    // With automatic sizing only the bounds are scaled, and rounded: 18 at 1.2 gives 22.
    if (AutoSize()) {
        SetAutoSizeMinimum(Round(targetFontMinimumSize * Scale()));
        SetAutoSizeMaximum(Round(targetFontMaximumSize * Scale()));
    } else {
        SetFontSize(targetFontSize * Scale());
    }
    ZelvoranGlyphra::GenerateMesh(mesh);
}

}
