#pragma once

#include "engine/text/rich_label.h"
#include "framework/prelude.h"

namespace Zelvoran::Ui {

/// The framework's rich-text label, which can mirror another's text and draw with an override material.
class ZelvoranGlyphra : public Engine::RichLabel {
public:
    static void Describe(Reflect<ZelvoranGlyphra>& type);

    Event<> OnLayoutDirty;

    void SetOverrideMaterial(const Shared<Engine::Material>& material);
    Shared<Engine::Material> OriginalMaterial() { return RichLabel::MaterialForRendering(); }
    Shared<Engine::Material> MaterialForRendering() override;

    /// For a label of that width, margins included.
    float GetPreferredHeight(float width) { return PreferredHeightAt(width); }
    void SetLayoutDirty() override;

    void OnWake() override;
    void OnDestroy() override;

private:
    void CopyMirroredText() { SetText(mirrorText->Text()); }

    Ref<ZelvoranGlyphra> mirrorText;
    Shared<Engine::Material> overrideMaterial;
};

}
