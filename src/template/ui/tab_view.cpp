/*
 * Switches between tabs by reordering siblings and sliding rects, and shows a count on the tabs
 * that have a badge. OnWake records the rest positions and the top sibling index that later moves
 * work from, so it has to run before the first switch. A tap on a tab's button and a call from
 * other code both go through SetCurrent, which reorders, slides and then raises CurrentHasChanged.
 */
#include "template/ui/tab_view.h"

#include "base/reflection.h"
#include "engine/scene/time.h"
#include "engine/text/text_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Template {

constexpr float slideSeconds = 0.25f;

REGISTER_TYPE(Badge);
REGISTER_TYPE(TabView);

void Badge::Describe(Reflect<Badge>& type) {
    type.Field("text", &Badge::text).Required();
    type.Field("count", &Badge::count);
}

void Badge::SetCount(int value) {
    count = value;
    Refresh();
}

// At 0 the text keeps its last number, unseen, as the whole object is switched off. A negative
// count is shown.
void Badge::Refresh() {
    if (count != 0) text->SetText(std::to_string(count));
    GetGameObject().SetActive(count != 0);
}

void TabView::Describe(Reflect<TabView>& type) {
    type.Field("background", &TabView::background).Required();
    type.Field("tabs", &TabView::tabs);
    type.Field("inactiveOffet", &TabView::inactiveOffet);
    type.Field("minimisedOffset", &TabView::minimisedOffset);
}

// The view's rest, its top sibling index and its current tab are taken here rather than at the start, since a
// populator may set the current tab before the view starts, which would then draw it behind the others.
void TabView::OnWake() {
    position = GetRectTransform().AnchoredPosition();
    lastIndex = background->GetGameObject().SiblingIndex();
    for (int index = 0; index < Count(); ++index) {
        tabList.emplace_back(*this, tabs[index], index);
        lastIndex = std::max(lastIndex, tabs[index]->GetGameObject().SiblingIndex());
    }
    // ActiveTab may return an empty reference, which matches no tab and so gives -1.
    const auto active = std::ranges::find(tabs, ActiveTab());
    current = active == tabs.end() ? -1 : static_cast<int>(active - tabs.begin());
}

Ref<Engine::RectTransform> TabView::ActiveTab() const {
    if (tabs.empty() || background->GetGameObject().SiblingIndex() == 0) return {};
    const auto depth = [](const auto& tab) { return tab->GetGameObject().SiblingIndex(); };
    return *std::ranges::max_element(tabs, {}, depth);
}

void TabView::SetCurrent(int value) {
    if (value < 0 || value >= Count()) value = -1;
    // Choosing the current tab again ends here, with no slide and no event. This also stops a
    // listener that sets the same value back from looping.
    if (std::exchange(current, value) == value) return;
    if (value < 0) {
        background->GetGameObject().SetSiblingIndex(0);
    } else {
        // The order matters: the tab takes the top index last, which leaves the background just
        // below it and above the other tabs.
        MoveToLast(*background);
        MoveToLast(*tabs[value]);
    }
    // Listeners are called last, so they already see the new order and the new current tab.
    PositionTabs();
    CurrentHasChanged(value);
}

void TabView::PositionTabs() {
    // The current tab's slide has equal ends, so it is put at rest by the first step instead of
    // gliding back.
    for (int index = 0; index < std::ssize(tabList); ++index)
        tabList[index].Move(index == current ? Vector2(0, 0) : inactiveOffet);
}

int TabView::EnabledCount() const {
    return static_cast<int>(
        std::ranges::count_if(tabs, [](const auto& tab) { return tab->GetGameObject().ActiveSelf(); }));
}

void TabView::SetEnabledCount(int value) {
    // A value of 2 switches on tabs 0 and 1 and switches off the rest; the current tab isn't
    // changed, even if it is now off.
    for (int index = 0; index < Count(); ++index) tabs[index]->GetGameObject().SetActive(index < value);
}

void TabView::SetMinimised(bool value) {
    if (std::exchange(minimised, value) == value) return;
    const Vector2 away = position + minimisedOffset;
    // Without the stop, two slides would write the same position in turn.
    minimiseCoroutine.Stop();
    minimiseCoroutine =
        StartRoutine(Slide(GetComponent<Engine::RectTransform>(), value ? position : away, value ? away : position));
}

void TabView::MoveToLast(Engine::RectTransform& rect) const { rect.GetGameObject().SetSiblingIndex(lastIndex); }

Engine::RectTransform& TabView::GetRectTransform() const { return *GetComponent<Engine::RectTransform>(); }

// A tab without a badge is skipped, but an index outside the tab list throws, as does any index
// before OnWake has filled the list.
void TabView::SetBadgeCount(int tabIndex, int count) {
    if (const Ref<Badge>& badge = tabList.at(tabIndex).GetBadge()) badge->SetCount(count);
}

TabView::Tab::Tab(TabView& owner, const Ref<Engine::RectTransform>& rectTransform, int index)
    : owner(&owner),
      rectTransform(rectTransform),
      button(rectTransform->GetComponent<Engine::Button>()),
      position(rectTransform->AnchoredPosition()),
      badge(rectTransform->GetComponentInChildren<Badge>(true)) {
    // The handler captures the view and the index, not this Tab, because Tab objects move when the
    // vector that holds them grows.
    if (button) button->Clicked.Add(&owner, [&owner, index] { owner.SetCurrent(index); });
}

void TabView::Tab::Move(Vector2 offset) {
    moveCoroutine.Stop();
    moveCoroutine = owner->StartRoutine(Slide(rectTransform, position, position + offset));
}

// The arguments are taken by value, since the routine outlives the call that starts it. Time is
// added before the position is set, so the last pass has a share of at least 1; with the order
// reversed, the slide would stop short of `to`.
Routine TabView::Slide(Ref<Engine::RectTransform> rect, Vector2 from, Vector2 to) {
    for (float time = 0; time < slideSeconds;) {
        time += Engine::Time::UnscaledDelta();
        rect->SetAnchoredPosition(Lerp(from, to, time / slideSeconds));
        co_await NextFrame();
    }
}

}
