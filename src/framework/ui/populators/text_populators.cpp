// The populators of labels. The node decides what the text says, and these how it looks.

#include "framework/ui/populators/text_populators.h"

#include "base/reflection.h"
#include "engine/scene/time.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

void UiTypewriteTextPopulator::SetText(const std::string& newText) {
    const std::string shown = ModeFormat(newText);
    // A reveal that its object's deactivation cut short goes on from where it was.
    if (typewrite && typewrite->FullText() == shown) {
        if (!typewrite->Complete() && !animation.IsRunning()) animation = StartRoutine(UpdateAnimation());
        return;
    }
    Show(shown);
    animation.Stop();
    typewrite.reset();
    if (text->Text().empty()) return;
    typewrite.emplace(text->Text(), letterPause);
    Show({});
    animation = StartRoutine(UpdateAnimation());
}

Routine UiTypewriteTextPopulator::UpdateAnimation() {
    typewrite->Play();
    while (!typewrite->Complete()) {
        typewrite->Update(Engine::Time::Delta());
        Show(typewrite->Text());
        co_await NextFrame();
    }
}

REGISTER_TYPE(UiGlyphraPopulator);
REGISTER_TYPE(UiRawGlyphraPopulator);
REGISTER_TYPE(UiTextPopulator);
REGISTER_TYPE(UiRawTextPopulator);
REGISTER_TYPE(UiTypewriteTextPopulator);
REGISTER_TYPE(Ui3dTextPopulator);
}
