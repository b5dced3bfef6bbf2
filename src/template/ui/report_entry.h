#pragma once

#include <any>

#include "base/colour.h"
#include "engine/ui/pointer_event.h"
#include "template/prelude.h"

namespace Engine {
class ContentSizeFitter;
class Image;
class Sprite;
class TextGraphic;
class Texture;
}

namespace Template {

/// One line of the debug console or the memory report.
class ReportEntry : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static void Describe(Reflect<ReportEntry>& type);

    /// Without a picture the icon is hidden. Each report has its own kind of `logType`.
    void Init(std::any logType, const Shared<Engine::Texture>& texture, const std::string& label, Colour bgColor,
              Action<ReportEntry&> triggerCallback);
    void Init(std::any logType, const Shared<Engine::Sprite>& sprite, int index, const std::string& label,
              Colour bgColor, Action<ReportEntry&> triggerCallback);
    const std::any& LogType() const { return entryType; }
    int SpriteIndex() const { return spriteIndex; }
    const std::string& Text() const;

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Ref<Engine::Image> bgImage;
    Ref<Engine::Image> iconImage;
    Ref<Engine::TextGraphic> labelText;
    Ref<Engine::ContentSizeFitter> contentSizeFitter;
    bool fitToMin = false;
    Action<ReportEntry&> clickedCallback;
    int spriteIndex = 0;
    std::any entryType;
};

}
