#pragma once

#include "template/prelude.h"

namespace Engine {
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

private:
    struct Tab {
        Vector2 restPosition;
        Ref<Badge> badge;
        RoutineHandle moveCoroutine;
    };

    void PositionTabs();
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
