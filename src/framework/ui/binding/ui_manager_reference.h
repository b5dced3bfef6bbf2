#pragma once

#include "framework/core/managed/managed.h"
#include "framework/prelude.h"

namespace Zelvoran::Ui {

class UiSoundManager;

/// What a manager offers to scene components that have no nodes. `UiManager` is not one.
class IUiManager {
public:
    virtual ~IUiManager() = default;
    virtual Ref<UiSoundManager> SoundManager() const = 0;
};

/// Finds the initialiser's first `IUiManager`, as soon as the initialiser is activated.
class UiManagerReference : public Engine::Component {
public:
    const Ref<IUiManager>& GetUiManager() const { return uiManager; }

    void OnWake() override;

private:
    void FindManager();

    Ref<Initialiser> initialiser;
    Ref<IUiManager> uiManager;
};

}
