// The populators that steer layout and scrolling.

#pragma once

#include "framework/ui/binding/nodes/layout_nodes.h"
#include "framework/ui/binding/nodes/scroll_nodes.h"
#include "framework/ui/binding/ui_manager.h"
#include "framework/ui/populators/ui_populator.h"
#include "framework/ui/widgets/layout_elements.h"
#include "framework/ui/widgets/layout_groups.h"
#include "framework/ui/widgets/scroll_view_page_snap.h"

namespace Zelvoran::Ui {

// Copies the aspect mode and ratio to the fitter at each refresh, with the fitter's own settings
// as the defaults.
class UiAspectRatioFitterPopulator
    : public UiComponentPopulator<UiDataStorageNodeAspectRatioFitter, Engine::AspectRatioFitter> {
public:
    static void Describe(Reflect<UiAspectRatioFitterPopulator>& type) {
        DescribeParts(type, "aspectRatioFitterData", "aspectRatioFitter");
    }

    void Refresh() override {
        target->SetAspectMode(aspectMode.Value());
        target->SetAspectRatio(aspectRatio.Value());
    }

private:
    void Initialise() override {
        aspectMode = {data->aspectMode, target->GetAspectMode()};
        aspectRatio = {data->aspectRatio, target->AspectRatio()};
    }

    EnumerationValue<Engine::AspectRatioFitter::AspectMode> aspectMode;
    FloatValue aspectRatio;
};

// Writes all the layout settings together at each refresh, and registers the same values for
// observation.
class UiLayoutElementPopulator : public UiComponentPopulator<UiDataStorageNodeLayoutElement, Engine::LayoutElement> {
public:
    static void Describe(Reflect<UiLayoutElementPopulator>& type) {
        DescribeParts(type, "layoutElementData", "layoutElement");
    }

    void Refresh() override;

private:
    void Initialise() override;
    // A value added to Refresh belongs in both lists below: left out of the first it would not be
    // observed, and left out of the second it would stay registered.
    bool UseObservers() const override { return true; }
    void RegisterObservers() override {
        RegisterForObservation(ignoreLayout, minimumWidth, minimumHeight, preferredWidth, preferredHeight,
                               flexibleWidth, flexibleHeight, layoutPriority);
    }
    void UnregisterObservers() override {
        UnregisterForObservation(ignoreLayout, minimumWidth, minimumHeight, preferredWidth, preferredHeight,
                                 flexibleWidth, flexibleHeight, layoutPriority);
    }

    BooleanValue ignoreLayout;
    FloatValue minimumWidth, minimumHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight;
    IntegerValue layoutPriority;
};

// Steers the child alignment alone; the group's other settings are left as they are.
class UiLayoutGroupPopulator : public UiComponentPopulator<UiDataStorageNodeLayoutGroup, Engine::LayoutGroup> {
public:
    static void Describe(Reflect<UiLayoutGroupPopulator>& type) {
        DescribeParts(type, "layoutGroupData", "layoutGroup");
    }

    void Refresh() override { target->SetChildAlignment(childAlignment.Value()); }

private:
    void Initialise() override { childAlignment = {data->childAlignment, target->GetChildAlignment()}; }

    EnumerationValue<Engine::ChildAlignment> childAlignment;
};

/// Ties the group to a node, but the node's rotation does not turn it.
class UiRadialLayoutGroupPopulator
    : public UiComponentPopulator<UiDataStorageNodeRadialLayoutGroup, RadialLayoutGroup> {
public:
    static void Describe(Reflect<UiRadialLayoutGroupPopulator>& type) {
        DescribeParts(type, "radialLayoutGroupData", "radialLayoutGroup");
    }

    void Refresh() override {}
};

/// Expands and contracts on the UI clock, and tells the node how that goes.
class UiResizableLayoutElementPopulator
    : public UiComponentPopulator<UiDataStorageNodeResizableLayoutElement, ResizableLayoutElement> {
public:
    static void Describe(Reflect<UiResizableLayoutElementPopulator>& type) {
        DescribeParts(type, "layoutElementData", "layoutElement");
    }

    void Refresh() override {
        // Compares with the element itself, not with a remembered value. A refresh without a
        // change therefore does not start the movement again, and an element that something else
        // has switched is brought back to the node's state.
        if (expanded.Value() != target->Expanded()) Apply();
    }

private:
    void Initialise() override;
    void Shutdown() override;
    void Apply() { expanded.Value() ? target->Expand() : target->Contract(); }

    BooleanValue expanded;
};

// Works in both directions: Refresh writes the switches to the view and reports a started scroll
// to the node. The vertical position does not pass through Refresh but is written by a handler on
// the value itself.
class UiScrollViewPopulator : public UiComponentPopulator<UiDataStorageNodeScrollView, ScrollRect> {
public:
    static void Describe(Reflect<UiScrollViewPopulator>& type) { DescribeParts(type, "scrollViewData", "scrollRect"); }

    void Refresh() override;

private:
    void Initialise() override;
    // Both handlers capture this object, so both have to be removed before it goes. The value is a
    // member and needs no check; the target may already be gone.
    void Shutdown() override {
        if (target) target->startedScrolling.RemoveAll(this);
        normalizedVerticalPosition.onDataValueChanged().RemoveAll(this);
    }

    BooleanValue interactable, horizontal, vertical;
    FloatValue normalizedVerticalPosition;
    // Set by the view's event and cleared by the next Refresh, which tells the node.
    bool hasStartedScrolling = false;
};

// Applies the node's page to the view, and reports the view's pages and drags beyond its end back
// to the node. Events from the view are only stored; the node hears of them during Refresh.
class UiScrollViewPageSnapPopulator
    : public UiComponentPopulator<UiDataStorageNodeScrollViewPageSnap, ScrollViewPageSnap> {
public:
    static void Describe(Reflect<UiScrollViewPageSnapPopulator>& type);
    void Refresh() override;

    /// A drag beyond the scroll's end, waiting for the next refresh.
    struct DragLimit {
        // Its sign on each axis is what the velocity's sign is compared with.
        Vector2 limit;
        /// Not passed on to the node.
        Vector3 velocity;
        bool held = false;
    };

private:
    void Initialise() override;
    void Shutdown() override {
        targetPage.onDataValueAssigned().RemoveAll(this);
        if (target) target->draggingOverLimit.RemoveAll(this);
    }

    // Passed along with every page and drag report to the node.
    std::string id;
    // Speed on each axis that a drag must exceed to be reported. With the default, exactly 1 is
    // not enough.
    Vector2 scrollLimitVelocity{1, 1};
    BooleanValue interactable;
    IntegerValue targetPage;
    // Becomes true at the first refresh that finds a page, and stays so.
    bool activePageSet = false;
    // Holds the latest drag only, and is empty when that one did not pull on.
    std::optional<DragLimit> draggedOverLimit;
};

// Sets a page's priority to the sum of the node's priority and modifier: 5 and -2 give 3. The sum
// is formed as a double, so it can pass the integer range before it is brought back to the nearest
// end.
class UiScrollViewPagePriorityPopulator
    : public UiComponentPopulator<UiDataStorageNodeScrollViewPagePriority, ScrollViewPagePriority> {
public:
    static void Describe(Reflect<UiScrollViewPagePriorityPopulator>& type) {
        DescribeParts(type, "scrollViewPagePriorityData", "scrollViewPagePriority");
    }

    // Saturated: a sum beyond the integers would wrap and put the most wanted page last.
    void Refresh() override { target->priority = Saturate(static_cast<double>(priority.Value()) + modifier.Value()); }

private:
    void Initialise() override {
        priority = {data->priority, target->priority};
        // Zero by default, so that a node without a modifier leaves the priority unchanged.
        modifier = {data->modifier, 0};
    }
    bool UseObservers() const override { return true; }
    void RegisterObservers() override { RegisterForObservation(priority, modifier); }
    void UnregisterObservers() override { UnregisterForObservation(priority, modifier); }

    IntegerValue priority, modifier;
};

}
