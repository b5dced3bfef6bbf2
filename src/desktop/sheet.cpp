/*
 * Puts a copy of a desktop template over the game and removes it when the `Sheet` is destroyed.
 * Callers fill its labels and hook its buttons by part name, while the back key reaches it through
 * the engine's input.
 */
#include "desktop/sheet.h"

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/runtime.h"
#include "engine/text/rich_label.h"
#include "engine/ui/button.h"

namespace Desktop {

Sheet::Sheet(const std::string& templateName)
    : root(Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<Engine::GameObject>("desktop/" + templateName))) {
    root->KeepAcrossScenes();
}

Sheet::~Sheet() {
    if (root) Engine::Destroy(root);
}

void Sheet::SetText(const std::string& label, const std::string& text) const {
    // A button carries its label on a child.
    Part(label).GetComponentInChildren<Engine::RichLabel>(true)->SetText(text);
}

void Sheet::OnClick(const std::string& button, Base::Action<> action) {
    Part(button).GetComponent<Engine::Button>()->Clicked.Add(this, std::move(action));
}

void Sheet::OnBack(Base::Action<> action) {
    backAction = std::move(action);
    // Assigning replaces an earlier sheet's handler, so the last caller gets the key. Once its
    // sheet is gone, the handler returns false.
    Engine::Slot<Engine::Input>().takesBackKey = [sheet = Base::Ref<Sheet>(this)] {
        if (!sheet) return false;
        // A copy, since the answer may well close the sheet.
        const Base::Action<> answer = sheet->backAction;
        answer();
        return true;
    };
}

}
