// The populators that steer layout and scrolling. Only content names them.

#include "base/reflection.h"
#include "engine/ui/fitters.h"
#include "framework/ui/binding/nodes/layout_nodes.h"
#include "framework/ui/binding/nodes/scroll_nodes.h"
#include "framework/ui/binding/nodes/selector_nodes.h"
#include "framework/ui/binding/ui_manager.h"
#include "framework/ui/populators/ui_populator.h"
#include "framework/ui/widgets/layout_elements.h"
#include "framework/ui/widgets/layout_groups.h"
#include "framework/ui/widgets/scroll_rect.h"
#include "framework/ui/widgets/scroll_view_page_snap.h"

namespace Zelvoran::Ui {
namespace {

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

class UiLayoutElementPopulator : public UiComponentPopulator<UiDataStorageNodeLayoutElement, Engine::LayoutElement> {
public:
    static void Describe(Reflect<UiLayoutElementPopulator>& type) {
        DescribeParts(type, "layoutElementData", "layoutElement");
    }

    void Refresh() override {
        target->SetIgnoreLayout(ignoreLayout.Value());
        target->SetMinWidth(minimumWidth.Value());
        target->SetMinHeight(minimumHeight.Value());
        target->SetPreferredWidth(preferredWidth.Value());
        target->SetPreferredHeight(preferredHeight.Value());
        target->SetFlexibleWidth(flexibleWidth.Value());
        target->SetFlexibleHeight(flexibleHeight.Value());
        target->SetLayoutPriority(layoutPriority.Value());
    }

private:
    void Initialise() override {
        ignoreLayout = {data->ignoreLayout, target->IgnoreLayout()};
        minimumWidth = {data->minimumWidth, target->MinWidth()};
        minimumHeight = {data->minimumHeight, target->MinHeight()};
        preferredWidth = {data->preferredWidth, target->PreferredWidth()};
        preferredHeight = {data->preferredHeight, target->PreferredHeight()};
        flexibleWidth = {data->flexibleWidth, target->FlexibleWidth()};
        flexibleHeight = {data->flexibleHeight, target->FlexibleHeight()};
        layoutPriority = {data->layoutPriority, target->LayoutPriority()};
    }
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
        if (expanded.Value() != target->Expanded()) Apply();
    }

private:
    void Initialise() override {
        expanded = {data->expanded, target->Expanded()};
        target->ElementHasResized.Add(this, [this](float size) { data->OnResized(size > epsilon); });
        target->ElementIsResizing.Add(this, [this](float) { data->OnResizing(); });
        target->SetDeltaTimeFunction(Bind(this, [this] { return data->GetManager()->DeltaTime(); }));
        Apply();
    }
    void Shutdown() override {
        if (!target) return;
        target->SetDeltaTimeFunction({});
        target->ElementHasResized.RemoveAll(this);
        target->ElementIsResizing.RemoveAll(this);
    }
    void Apply() { expanded.Value() ? target->Expand() : target->Contract(); }

    BooleanValue expanded;
};

class UiScrollViewPopulator : public UiComponentPopulator<UiDataStorageNodeScrollView, ScrollRect> {
public:
    static void Describe(Reflect<UiScrollViewPopulator>& type) { DescribeParts(type, "scrollViewData", "scrollRect"); }

    void Refresh() override {
        target->SetInteractable(interactable.Value());
        target->SetHorizontal(horizontal.Value());
        target->SetVertical(vertical.Value());
        if (std::exchange(hasStartedScrolling, false)) data->OnStartedScrolling();
        if (data->resetNormalizedPosition) target->SetNormalisedPosition({0, 0});
    }

private:
    void Initialise() override {
        interactable = {data->interactable, target->Interactable()};
        horizontal = {data->horizontal, target->Horizontal()};
        vertical = {data->vertical, target->Vertical()};
        normalizedVerticalPosition = {data->normalizedVerticalPosition, target->NormalisedPosition().y};
        target->startedScrolling.Add(this, [this] { hasStartedScrolling = true; });
        // Written only on a change, or the player could never scroll away from it.
        normalizedVerticalPosition.onDataValueChanged().Add(
            this, [this](float, float value) { target->SetNormalisedPosition(1, value); });
    }
    void Shutdown() override {
        if (target) target->startedScrolling.RemoveAll(this);
        normalizedVerticalPosition.onDataValueChanged().RemoveAll(this);
    }

    BooleanValue interactable, horizontal, vertical;
    FloatValue normalizedVerticalPosition;
    bool hasStartedScrolling = false;
};

class UiScrollViewPageSnapPopulator
    : public UiComponentPopulator<UiDataStorageNodeScrollViewPageSnap, ScrollViewPageSnap> {
public:
    static void Describe(Reflect<UiScrollViewPageSnapPopulator>& type) {
        DescribeParts(type, "scrollViewPageSnapData", "scrollViewPageSnap");
        type.Field("id", &UiScrollViewPageSnapPopulator::id);
        type.Field("scrollLimitVelocity", &UiScrollViewPageSnapPopulator::scrollLimitVelocity);
    }

    void Refresh() override {
        target->SetInteractable(interactable.Value());
        if (target->PageCount() > 0) {
            if (!std::exchange(activePageSet, true)) target->SetActivePage(targetPage.Value());
            data->RegisterInstance(id, target->ActivePage(), target->PageCount(), target->PriorityPage());
        }
        if (const auto drag = std::exchange(draggedOverLimit, std::nullopt))
            data->DraggedOverLimit(id, drag->limit, drag->held);
    }

    /// A drag beyond the scroll's end, waiting for the next refresh.
    struct DragLimit {
        Vector2 limit;
        /// Not passed on to the node.
        Vector3 velocity;
        bool held = false;
    };

private:
    void Initialise() override {
        interactable = {data->interactable, target->Interactable()};
        targetPage = {data->targetPage, target->ActivePage()};
        targetPage.onDataValueAssigned().Add(this, [this](int, int page) { target->SetActivePage(page); });
        target->draggingOverLimit.Add(this, [this](Vector2 limit, Vector2 velocity, bool held) {
            const auto pullsOn = [&](int axis) {
                return std::abs(velocity[axis]) > scrollLimitVelocity[axis] &&
                       (velocity[axis] >= 0) != (limit[axis] >= 0);
            };
            draggedOverLimit =
                pullsOn(0) || pullsOn(1) ? std::optional(DragLimit{limit, {velocity, 0}, held}) : std::nullopt;
        });
    }
    void Shutdown() override {
        targetPage.onDataValueAssigned().RemoveAll(this);
        if (target) target->draggingOverLimit.RemoveAll(this);
    }

    std::string id;
    Vector2 scrollLimitVelocity{1, 1};
    BooleanValue interactable;
    IntegerValue targetPage;
    bool activePageSet = false;
    std::optional<DragLimit> draggedOverLimit;
};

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
        modifier = {data->modifier, 0};
    }
    bool UseObservers() const override { return true; }
    void RegisterObservers() override { RegisterForObservation(priority, modifier); }
    void UnregisterObservers() override { UnregisterForObservation(priority, modifier); }

    IntegerValue priority, modifier;
};

REGISTER_TYPE(UiAspectRatioFitterPopulator);
REGISTER_TYPE(UiLayoutElementPopulator);
REGISTER_TYPE(UiLayoutGroupPopulator);
REGISTER_TYPE(UiRadialLayoutGroupPopulator);
REGISTER_TYPE(UiResizableLayoutElementPopulator);
REGISTER_TYPE(UiScrollViewPopulator);
REGISTER_TYPE(UiScrollViewPageSnapPopulator);
REGISTER_TYPE(UiScrollViewPagePriorityPopulator);

}
}
