#pragma once

#include "framework/core/vantor_behaviour.h"
#include "framework/ui/widgets/scroll_rect.h"

namespace Zelvoran::Ui {

class IUiLocator;
class ScrollViewLocator;
class UiLocatorContainerPopulator;

/// Glides a scroll view until a named locator lies on the viewport's right or top edge.
class ScrollViewSelector : public VantorBehaviour {
public:
    static void Describe(Reflect<ScrollViewSelector>& type);

    /// False, doing nothing, until its first update has run; after that true, also for an unknown id.
    bool Select(const std::string& id);
    void SetNormalizedPosition(Vector2 position) { scrollRect->SetNormalisedPosition(position); }
    /// Whether the last glide was cut short by a drag, and whether it arrived.
    bool Cancelled() const { return cancelled; }
    bool Finished() const { return finished; }

    void OnWake() override;
    UpdateState OnUpdate() override;

private:
    static constexpr float PositionDifferenceEpsilon = 5e-5f;

    Ref<IUiLocator> FindLocator(const std::string& id) const;

    Ref<ScrollRect> scrollRect;
    /// Without one, the scroll view's.
    Ref<Engine::RectTransform> content;
    std::vector<Ref<ScrollViewLocator>> locatorList;
    std::vector<Ref<UiLocatorContainerPopulator>> locatorContainerList;
    /// The share of the distance that is left after a second.
    float smoothing = 0;

    OrderedMap<std::string, Ref<IUiLocator>> locatorMap;
    Ref<IUiLocator> currentLocator;
    bool cancelled = false;
    bool finished = false;
    bool ready = false;
};

}
