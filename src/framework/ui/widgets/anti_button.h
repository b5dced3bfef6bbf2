#pragma once

#include "framework/prelude.h"

namespace Zelvoran::Ui {

/// Reports the presses and releases that miss its object and all its descendants.
class AntiButton : public Engine::Component {
public:
    Event<> onPressedDown;
    Event<> onPressedUp;

    /// Whether the pointer is on its object or a descendant, covered or not.
    bool ChildPressed() const;

    void OnFrame() override;
};

}
