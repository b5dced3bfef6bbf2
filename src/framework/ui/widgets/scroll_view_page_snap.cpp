/*
 * Glides a scroll view to one of its pages and shows the pages as a row of dots. Events from the
 * scroll view either mark the page list as stale or, when a drag ends, choose a target page; both
 * register for updates, and `OnUpdate` then moves the view a step at a time until it arrives or a
 * drag cuts in. The list is rebuilt inside the update, before a page is looked up in it. The dots
 * poll the page count and the active page each frame.
 */
#include "framework/ui/widgets/scroll_view_page_snap.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/ui/graphic.h"
#include "framework/foundation/helper/value_helpers.h"
#include "framework/ui/widgets/scroll_glide.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(Zelvoran::Ui::ScrollViewPagePriority);
REGISTER_TYPE(Zelvoran::Ui::ScrollViewPageSnap);
REGISTER_TYPE(Zelvoran::Ui::ScrollViewPageDots);

void ScrollViewPagePriority::Describe(Reflect<ScrollViewPagePriority>& type) {
    type.Field("priority", &ScrollViewPagePriority::priority);
}

void ScrollViewPageSnap::Describe(Reflect<ScrollViewPageSnap>& type) {
    type.Field("scrollRect", &ScrollViewPageSnap::scrollRect).Required();
    type.Field("content", &ScrollViewPageSnap::content).Required();
    type.Field("smoothing", &ScrollViewPageSnap::smoothing);
    type.Field("jogVelocityThreshold", &ScrollViewPageSnap::jogVelocityThreshold);
}

void ScrollViewPageSnap::SetActivePage(int value) {
    if (scrollRect->Dragging()) return;
    // Stored unclamped, since the list may not be filled yet: 5 reads as page 2 while there are
    // three pages, and as 5 once there are six.
    targetPage = value;
    StartGlide();
}

int ScrollViewPageSnap::PriorityPage() const {
    // `max_element` gives the first of equals, so priorities 0, 3, 3 give page 1. On an empty list
    // it gives the end, which must not be read.
    const auto highest = std::ranges::max_element(pageList, {}, &Page::Priority);
    return highest != pageList.end() && highest->Priority() > 0 ? static_cast<int>(highest - pageList.begin()) : 0;
}

void ScrollViewPageSnap::OnWake() {
    VantorBehaviour::OnWake();
    scrollRect->ContentSizeHasChanged.Add(this, [this](Vector3) { RefreshPages(); });
    scrollRect->draggingChanged.Add(this, [this](bool dragging) {
        if (!dragging) SetActivePage(TargetPage());
    });
    scrollRect->draggingOverLimit.Add(
        this, [this](Vector2 overLimit, Vector2 velocity, bool held) { draggingOverLimit(overLimit, velocity, held); });
}

void ScrollViewPageSnap::OnDestroy() {
    if (scrollRect) {
        scrollRect->ContentSizeHasChanged.RemoveAll(this);
        scrollRect->draggingChanged.RemoveAll(this);
        scrollRect->draggingOverLimit.RemoveAll(this);
    }
    VantorBehaviour::OnDestroy();
}

UpdateState ScrollViewPageSnap::OnUpdate() {
    // The scroll view reports a destroyed page only after this update.
    if (refreshPages || std::ranges::any_of(pageList, [](const Page& page) { return !page.Transform(); }))
        UpdatePageList();
    if (scrollRect->Dragging()) {
        cancelled = true;
        return UpdateState::Finished;
    }
    // Also keeps `at` below from being reached with an empty list.
    if (PageCount() < 2) return UpdateState::Finished;

    const Engine::RectTransform& page = *pageList.at(ActivePage()).Transform();
    const Vector2 topLeft = Vector2(page.LocalPosition()) + Vector2(page.GetRect().x, page.GetRect().YMax());
    // The glide wants the viewport's lower left corner, while pages line up by their top left. A
    // page top at -200 in a viewport 300 high gives -500.
    const Vector2 corner = topLeft - Vector2(0, scrollRect->Viewport().GetRect().height);
    const ScrollGlide glide(*scrollRect, content->GetRect(), corner, smoothing, PositionDifferenceEpsilon);
    // The threshold is the square of one unit of the content's height, or 1e-6 if that is more:
    // 4e-6 at a height of 500. The last step lands exactly on the target.
    if (glide.left >= glide.nearEnough) {
        scrollRect->SetNormalisedPosition(glide.next);
        return UpdateState::Updating;
    }
    scrollRect->SetNormalisedPosition(glide.target);
    finished = true;
    return UpdateState::Finished;
}

void ScrollViewPageSnap::RefreshPages() {
    refreshPages = true;
    StartGlide();
}

ScrollViewPageSnap::Page::Page(Engine::RectTransform& page)
    : transform(&page), pagePriority(page.GetComponent<ScrollViewPagePriority>()) {}

// Reorders the list in place, so that pages already listed keep their marker. With A, B, C listed
// and the children now C, A, B, C is rotated to the front and A and B then match where they stand.
void ScrollViewPageSnap::UpdatePageList() {
    auto next = pageList.begin();
    for (const Shared<GameObject>& child : content->GetGameObject().Children()) {
        Engine::RectTransform* rect = Engine::RectTransform::Of(*child);
        if (!rect || !child->ActiveInScene()) continue;
        // The pages before `next` are those of earlier children, so a listed page is found at or after it.
        const auto listed =
            std::find_if(next, pageList.end(), [rect](const Page& page) { return page.Transform() == rect; });
        if (listed == pageList.end()) {
            next = pageList.insert(next, Page(*rect));
        } else if (listed != next) {
            std::rotate(next, listed, listed + 1);
        }
        ++next;
    }
    // Pages that matched no active child, destroyed ones among them, have been pushed behind
    // `next`.
    pageList.erase(next, pageList.end());
    refreshPages = false;
}

void ScrollViewPageSnap::StartGlide() {
    // Before waking there is nothing to register with, and enabling starts a glide anyway.
    if (HasWoken() && !IsRegisteredForUpdate(UpdateType::Update)) RegisterForUpdate(UpdateType::Update);
}

int ScrollViewPageSnap::ClosestPage() const {
    int closest = 0;
    float bestScore = -1;
    for (int index = 0; index < PageCount(); ++index) {
        const Ref<Engine::RectTransform>& page = pageList[index].Transform();
        if (!page) continue;
        const auto [shown, intersects] =
            RectExtensions::Intersect(scrollRect->Viewport().GetRect(), scrollRect->GetContentRectangle(*page));
        // The squared diagonal of the visible part, not its area: 300 by 400 scores 250000, 100 by
        // 400 scores 170000. On a tie the earlier page stays.
        const float score = glm::dot(shown.Size(), shown.Size());
        if (!intersects || score <= bestScore) continue;
        closest = index;
        bestScore = score;
    }
    return closest;
}

int ScrollViewPageSnap::TargetPage() const {
    const Vector2 velocity = scrollRect->ScaledVelocity();
    // Negated so that a NaN, as from 0 / 0 with a viewport of no size, counts as no flick.
    if (!(glm::dot(velocity, velocity) > jogVelocityThreshold * jogVelocityThreshold)) return ClosestPage();
    // Content moving left or up leads to later pages. With a threshold of 0.5, a velocity of
    // (-0.8, 0.1) has a squared length of 0.65, above 0.25, and goes one page on.
    const float onwards = std::abs(velocity.x) > std::abs(velocity.y) ? -velocity.x : velocity.y;
    return Clamp(ClosestPage() + (onwards > 0 ? 1 : -1), 0, std::max(PageCount() - 1, 0));
}

void ScrollViewPageDots::Describe(Reflect<ScrollViewPageDots>& type) {
    type.Field("scrollView", &ScrollViewPageDots::scrollView).Required();
    type.Field("dot", &ScrollViewPageDots::dot).Required();
    type.Field("activeColour", &ScrollViewPageDots::activeColour);
    type.Field("inactiveColour", &ScrollViewPageDots::inactiveColour);
}

void ScrollViewPageDots::OnWake() {
    VantorBehaviour::OnWake();
    dot->GetGameObject().SetActive(false);
}

void ScrollViewPageDots::OnFrame() {
    while (DotCount() < scrollView->PageCount()) {
        const int index = DotCount();
        dotList.push_back(Engine::Instantiate(*dot, {.parent = dot->GetGameObject().Parent()}));
        dotList.back()->GetGameObject().SetActive(true);
        // Coloured here because the loop below runs only when the active page changes, which it
        // need not do when dots are added.
        dotList.back()->SetColour(index == activePage ? activeColour : inactiveColour);
    }
    for (; DotCount() > scrollView->PageCount(); dotList.pop_back()) Engine::Destroy(dotList.back()->GetGameObject());
    if (scrollView->ActivePage() == activePage) return;
    activePage = scrollView->ActivePage();
    for (int index = 0; index < DotCount(); ++index) {
        dotList[index]->SetColour(index == activePage ? activeColour : inactiveColour);
    }
}

}
