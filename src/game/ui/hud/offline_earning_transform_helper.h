#pragma once

#include "game/world/forward.h"

namespace Engine {
class RectTransform;
}

namespace Game {

/// Raises the marker of the offline earnings with each hour of the advert campaign.
class OfflineEarningTransformHelper : public Engine::Component {
public:
    void OnStart() override;
    void OnFrame() override;
    /// From a quarter with no campaign hours upwards.
    static float Height(int campaignCount) { return (static_cast<float>(campaignCount) + 1.5f) / 6; }

private:
    Ref<Engine::RectTransform> rectTransform;
    Ref<IdleTemplateGameManager> idleGameManager;
};

}
