#include "template/ui/report_entry.h"

#include "base/reflection.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/text_graphic.h"
#include "engine/ui/image.h"

namespace Template {

REGISTER_TYPE(ReportEntry);

void ReportEntry::Describe(Reflect<ReportEntry>& type) {
    type.Field("bgImage", &ReportEntry::bgImage);
    type.Field("iconImage", &ReportEntry::iconImage).Required();
    type.Field("labelText", &ReportEntry::labelText).Required();
}

void ReportEntry::Init(std::any logType, const Shared<Engine::Texture>& texture, const std::string& label,
                       Colour bgColor, Action<ReportEntry&> triggerCallback) {
    Init(std::move(logType), texture ? Engine::Sprite::Create(texture) : nullptr, spriteIndex, label, bgColor,
         std::move(triggerCallback));
}

void ReportEntry::Init(std::any logType, const Shared<Engine::Sprite>& sprite, int index, const std::string& label,
                       Colour bgColor, Action<ReportEntry&> triggerCallback) {
    entryType = std::move(logType);
    spriteIndex = index;
    if (bgImage) bgImage->SetColour(bgColor);
    iconImage->SetSprite(sprite);
    iconImage->GetGameObject().SetActive(bool(sprite));
    labelText->SetText(label);
    clickedCallback = std::move(triggerCallback);
}

const std::string& ReportEntry::Text() const { return labelText->Text(); }

void ReportEntry::OnPointerClick(const Engine::PointerEvent&) {
    if (clickedCallback) clickedCallback(*this);
}

}
