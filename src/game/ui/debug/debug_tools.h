#pragma once

#include "game/prelude.h"

namespace Engine {
class RichLabel;
}
namespace Zelvoran {
class DebugManager;
}

namespace Game {

class IdleGameManager;

/// Marks an object that is only there while the scene is edited: it is gone as soon as it is made.
class DebugObject : public Engine::Component {
public:
    void OnWake() override;
};

/// Shows or hides, from the debug menu, a text for the offline earnings. Something else writes the text.
class DebugOfflineEarnings : public Engine::Component {
public:
    static void Describe(Reflect<DebugOfflineEarnings>& type);

    void OnWake() override;
    void OnStart() override;

    bool DebugShowOfflineEarnings() const { return showOfflineEarnings; }
    void SetDebugShowOfflineEarnings(bool value);
    Ref<DebugManager> GetDebugManager() const;

private:
    Ref<Engine::RichLabel> offlineText;
    Ref<IdleGameManager> GameManager;
    bool showOfflineEarnings = false;
};

}
