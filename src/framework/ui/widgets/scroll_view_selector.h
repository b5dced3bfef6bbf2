#pragma once

#include "framework/core/vantor_behaviour.h"
#include "framework/ui/widgets/scroll_rect.h"
#include "framework/ui/widgets/ui_locator.h"

namespace Zelvoran::Ui {

/// An authored locator, on a child of the content.
class ScrollViewLocator : public VantorBehaviour, public IUiLocator {
public:
    static void Describe(Reflect<ScrollViewLocator>& type);

    std::string Id() const override { return locatorId; }
    Vector2 Position() const override;
    Rect Area() const override;
    bool Active() const override { return IsActiveAndEnabled(); }

    const TypeInfo* RequiredTransform() const override;

private:
    std::string locatorId;
    /// Whether it marks the point `pivot` of its rectangle, in place of the rectangle's own pivot.
    bool overridePivot = false;
    Vector2 pivot{0.5f, 0.5f};
};

/// Glides a scroll view until a named locator lies on the viewport's right or top edge, or, when it reveals, as little
/// way from the top left as brings the locator's whole rectangle into view.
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
    /// Where the viewport's lower left corner goes, in the content's space.
    Vector2 Destination(const IUiLocator& locator) const;

    Ref<ScrollRect> scrollRect;
    Ref<Engine::RectTransform> content;
    std::vector<Ref<ScrollViewLocator>> locatorList;
    std::vector<Ref<IUiLocatorContainer>> locatorContainerList;
    /// The share of the distance that is left after a second.
    float smoothing = 0;
    /// Whether what lies before the locator stays in view as far as the locator leaves room for it.
    bool reveals = false;

    UiLocatorMap locatorMap;
    Ref<IUiLocator> currentLocator;
    bool cancelled = false;
    bool finished = false;
    bool ready = false;
};

}
