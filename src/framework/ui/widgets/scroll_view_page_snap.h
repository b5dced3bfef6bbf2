#pragma once

#include "base/colour.h"
#include "framework/core/vantor_behaviour.h"
#include "framework/ui/widgets/scroll_rect.h"

namespace Engine {
class Graphic;
}

namespace Zelvoran::Ui {

/// Marks a page as more deserving of attention than others.
class ScrollViewPagePriority : public VantorBehaviour {
public:
    static void Describe(Reflect<ScrollViewPagePriority>& type);

    int priority = 0;
};

/// Makes pages of the active children of a scroll view's content: after a drag it glides to the one that shows most, or
/// after a flick to the one beyond that.
class ScrollViewPageSnap : public VantorBehaviour {
public:
    static void Describe(Reflect<ScrollViewPageSnap>& type);

    /// The scroll view's, passed on.
    Event<Vector2, Vector2, bool> draggingOverLimit;

    int PageCount() const { return static_cast<int>(pageList.size()); }
    int ActivePage() const { return Clamp(targetPage, 0, std::max(PageCount() - 1, 0)); }
    /// Ignored during a drag.
    void SetActivePage(int value);
    /// The first of the highest priority above 0, or else 0.
    int PriorityPage() const;
    bool Interactable() const { return scrollRect->Interactable(); }
    void SetInteractable(bool value) { scrollRect->SetInteractable(value); }
    /// Whether any glide so far was cut short by a drag, and whether any arrived.
    bool Cancelled() const { return cancelled; }
    bool Finished() const { return finished; }

    void OnWake() override;
    void OnEnable() override { RefreshPages(); }
    void OnDestroy() override;
    UpdateState OnUpdate() override;

    /// A child of the content, listed as a page. Its marker is the one the page had when it was first listed.
    class Page {
    public:
        explicit Page(Engine::RectTransform& page);

        const Ref<Engine::RectTransform>& Transform() const { return transform; }
        const Ref<ScrollViewPagePriority>& PagePriority() const { return pagePriority; }
        /// 0 without a marker.
        int Priority() const { return pagePriority ? pagePriority->priority : 0; }

    private:
        Ref<Engine::RectTransform> transform;
        Ref<ScrollViewPagePriority> pagePriority;
    };

private:
    static constexpr float PositionDifferenceEpsilon = 1e-6f;

    void RefreshPages();
    void UpdatePageList();
    void StartGlide();
    int ClosestPage() const;
    int TargetPage() const;

    Ref<ScrollRect> scrollRect;
    Ref<Engine::RectTransform> content;
    /// The share of the distance that is left after a second.
    float smoothing = 0.01f;
    /// In viewports a second.
    float jogVelocityThreshold = 0.5f;

    std::vector<Page> pageList;
    int targetPage = 0;
    bool refreshPages = false;
    bool cancelled = false;
    bool finished = false;
};

/// Shows a copy of a dot for each page, and colours that of the active one.
class ScrollViewPageDots : public VantorBehaviour {
public:
    static void Describe(Reflect<ScrollViewPageDots>& type);

    int DotCount() const { return static_cast<int>(dotList.size()); }

    void OnWake() override;
    void OnFrame() override;

private:
    Ref<ScrollViewPageSnap> scrollView;
    Ref<Engine::Graphic> dot;
    Colour activeColour = Colour::White();
    Colour inactiveColour{1, 1, 1, 0.4f};

    std::vector<Ref<Engine::Graphic>> dotList;
    /// The page whose dot was last coloured as active.
    int activePage = 0;
};

}
