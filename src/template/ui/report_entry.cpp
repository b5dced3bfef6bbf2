/*
 * Fills one report line with an icon, a label and a background colour, and hands a click on it to
 * the callback given at setup. Both Init overloads end in the sprite one, which replaces all that
 * an earlier Init stored, so an entry can be filled again.
 */
#include "template/ui/report_entry.h"

#include "base/reflection.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/text_graphic.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"

namespace Template {

REGISTER_TYPE(ReportEntry);

void ReportEntry::Describe(Reflect<ReportEntry>& type) {
    // The authored names are those of the reports' existing layouts.
    type.Field("m_BGImage", &ReportEntry::bgImage);
    type.Field("m_IconImage", &ReportEntry::iconImage).Required();
    type.Field("m_LabelGLY", &ReportEntry::labelText).Required();
    type.Field("m_ContentSizeFitter", &ReportEntry::contentSizeFitter);
    type.Field("m_FitToMin", &ReportEntry::fitToMin);
    type.Field("m_SpriteIndex", &ReportEntry::spriteIndex);
}

// Passes on the index already stored, so the authored sprite index survives this overload.
void ReportEntry::Init(std::any logType, const Shared<Engine::Texture>& texture, const std::string& label,
                       Colour bgColor, Action<ReportEntry&> triggerCallback) {
    Init(std::move(logType), texture ? Engine::Sprite::Create(texture) : nullptr, spriteIndex, label, bgColor,
         std::move(triggerCallback));
}

void ReportEntry::Init(std::any logType, const Shared<Engine::Sprite>& sprite, int index, const std::string& label,
                       Colour bgColor, Action<ReportEntry&> triggerCallback) {
    entryType = std::move(logType);
    spriteIndex = index;
    // The background is optional, unlike the icon and the label, which are required fields and
    // used unchecked.
    if (bgImage) bgImage->SetColour(bgColor);
    iconImage->SetSprite(sprite);
    iconImage->GetGameObject().SetActive(bool(sprite));
    labelText->SetText(label);
    clickedCallback = std::move(triggerCallback);
}

const std::string& ReportEntry::Text() const { return labelText->Text(); }

void ReportEntry::OnPointerClick(const Engine::PointerEvent&) {
    // The entry passes itself, so one callback can serve many entries and tell them apart by
    // LogType.
    if (clickedCallback) clickedCallback(*this);
}

}
