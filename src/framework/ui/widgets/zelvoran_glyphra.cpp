/*
 * Keeps a rich-text label's text in step with another label's, and draws with an override material
 * while one is set. Each label raises OnLayoutDirty when its layout is marked dirty; a mirroring
 * label subscribes to its source on waking and copies the text again each time.
 */
#include "framework/ui/widgets/zelvoran_glyphra.h"

#include "base/reflection.h"
#include "engine/render/material.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(Zelvoran::Ui::ZelvoranGlyphra);

void ZelvoranGlyphra::Describe(Reflect<ZelvoranGlyphra>& type) {
    type.Field("mirrorText", &ZelvoranGlyphra::mirrorText);
    type.Field("overrideMaterial", &ZelvoranGlyphra::overrideMaterial);
}

void ZelvoranGlyphra::SetOverrideMaterial(const Shared<Engine::Material>& material) {
    if (Assign(overrideMaterial, material)) SetMaterialDirty();
}

Shared<Engine::Material> ZelvoranGlyphra::MaterialForRendering() {
    return overrideMaterial ? overrideMaterial : OriginalMaterial();
}

void ZelvoranGlyphra::SetLayoutDirty() {
    RichLabel::SetLayoutDirty();
    OnLayoutDirty();
}

void ZelvoranGlyphra::OnWake() {
    RichLabel::OnWake();
    if (!mirrorText) return;
    CopyMirroredText();
    mirrorText->OnLayoutDirty.Add(this, &ZelvoranGlyphra::CopyMirroredText);
}

void ZelvoranGlyphra::OnDestroy() {
    // The source can outlive this label, so its event must not keep a handler into a destroyed
    // one.
    if (mirrorText) mirrorText->OnLayoutDirty.Remove(this, &ZelvoranGlyphra::CopyMirroredText);
    RichLabel::OnDestroy();
}

}
