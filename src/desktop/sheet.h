#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/game_object.h"

namespace Desktop {

/// What a phone's service would draw over the game: a copy of a template of content/desktop, there while this lives.
class Sheet : public Base::Tracked {
public:
    explicit Sheet(const std::string& templateName);
    ~Sheet() override;
    Sheet(const Sheet&) = delete;

    Engine::GameObject& Part(const std::string& name) const { return *root->FindDescendant(name); }
    /// The label of that part, or of the button of that name.
    void SetText(const std::string& label, const std::string& text) const;
    void OnClick(const std::string& button, Base::Action<> action);
    /// What the back key does while the sheet is up, as a phone's own sheet takes it; the game does not see it.
    void OnBack(Base::Action<> action);

private:
    Base::Ref<Engine::GameObject> root;
    Base::Action<> backAction;
};

}
