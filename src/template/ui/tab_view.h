#pragma once

#include "template/prelude.h"

namespace Engine {
class Button;
class RectTransform;
class TextGraphic;
}

namespace Template {

/// A count that hides itself at 0.
class Badge : public Engine::Component {
public:
    static void Describe(Reflect<Badge>& type);

    int Count() const { return count; }
    void SetCount(int value);
    void Increment() { SetCount(count + 1); }
    void Reset() { SetCount(0); }
    void Refresh();

private:
    Ref<Engine::TextGraphic> text;
    int count = 0;
};

/// A row of tabs: the current one stands before the background, and the others slide away behind it.
class TabView : public Engine::Component {
public:
    /// One of the view's tabs, and where it rests.
    class Tab {
    public:
        /// The tab's own button, when it has one, makes it the current tab.
        Tab(TabView& owner, const Ref<Engine::RectTransform>& rectTransform, int index);

        const Ref<TabView>& Owner() const { return owner; }
        const Ref<Engine::RectTransform>& GetRectTransform() const { return rectTransform; }
        const Ref<Engine::Button>& GetButton() const { return button; }
        /// Where the tab was at the view's creation.
        Vector2 Position() const { return position; }
        const Ref<Badge>& GetBadge() const { return badge; }
        /// Slides from the rest position to `offset` beside it, stopping a slide that is under way.
        void Move(Vector2 offset);

    private:
        Ref<TabView> owner;
        Ref<Engine::RectTransform> rectTransform;
        Ref<Engine::Button> button;
        Vector2 position;
        Ref<Badge> badge;
        RoutineHandle moveCoroutine;
    };

    static void Describe(Reflect<TabView>& type);

    Event<int> CurrentHasChanged;

    void OnWake() override;

    int Count() const { return static_cast<int>(tabs.size()); }
    /// The tab that the order of the children puts in front: none while the background is the first child.
    Ref<Engine::RectTransform> ActiveTab() const;
    /// -1 for none, which is also what any index out of range means.
    int Current() const { return current; }
    void SetCurrent(int value);
    int EnabledCount() const;
    void SetEnabledCount(int value);
    bool Minimised() const { return minimised; }
    void SetMinimised(bool value);
    void SetBadgeCount(int tabIndex, int count);
    /// Draws it over the view's other children.
    void MoveToLast(Engine::RectTransform& rect) const;
    Engine::RectTransform& GetRectTransform() const;
    /// The current tab at its rest position, and each of the others slid out by the inactive offset.
    void PositionTabs();

private:
    static Routine Slide(Ref<Engine::RectTransform> rect, Vector2 from, Vector2 to);

    Ref<Engine::RectTransform> background;
    std::vector<Ref<Engine::RectTransform>> tabs;
    Vector2 inactiveOffet;
    Vector2 minimisedOffset;
    std::vector<Tab> tabList;
    Vector2 position;
    RoutineHandle minimiseCoroutine;
    int lastIndex = 0;
    int current = -1;
    bool minimised = false;
};

}
