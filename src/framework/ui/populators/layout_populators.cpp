// The populators that steer layout and scrolling.

#include "framework/ui/populators/layout_populators.h"

#include "base/reflection.h"
#include "engine/ui/fitters.h"
#include "framework/ui/binding/nodes/selector_nodes.h"
#include "framework/ui/widgets/scroll_rect.h"

namespace Zelvoran::Ui {

void UiLayoutElementPopulator::Refresh() {
    target->SetIgnoreLayout(ignoreLayout.Value());
    target->SetMinWidth(minimumWidth.Value());
    target->SetMinHeight(minimumHeight.Value());
    target->SetPreferredWidth(preferredWidth.Value());
    target->SetPreferredHeight(preferredHeight.Value());
    target->SetFlexibleWidth(flexibleWidth.Value());
    target->SetFlexibleHeight(flexibleHeight.Value());
    target->SetLayoutPriority(layoutPriority.Value());
}

// The second of each pair is the component's own setting at this moment, which serves as the
// default. It has to be read before Refresh writes over it.
void UiLayoutElementPopulator::Initialise() {
    ignoreLayout = {data->ignoreLayout, target->IgnoreLayout()};
    minimumWidth = {data->minimumWidth, target->MinWidth()};
    minimumHeight = {data->minimumHeight, target->MinHeight()};
    preferredWidth = {data->preferredWidth, target->PreferredWidth()};
    preferredHeight = {data->preferredHeight, target->PreferredHeight()};
    flexibleWidth = {data->flexibleWidth, target->FlexibleWidth()};
    flexibleHeight = {data->flexibleHeight, target->FlexibleHeight()};
    layoutPriority = {data->layoutPriority, target->LayoutPriority()};
}

void UiResizableLayoutElementPopulator::Initialise() {
    expanded = {data->expanded, target->Expanded()};
    // The node gets a flag, not the size: a size of no more than epsilon counts as closed.
    target->ElementHasResized.Add(this, [this](float size) { data->OnResized(size > epsilon); });
    target->ElementIsResizing.Add(this, [this](float) { data->OnResizing(); });
    // The element asks the node's manager for the time step at each call, so it moves by the
    // manager's clock.
    target->SetDeltaTimeFunction(Bind(this, [this] { return data->GetManager()->DeltaTime(); }));
    // Comes after the subscriptions, so that events raised by this first expansion or contraction
    // reach the node too.
    Apply();
}

void UiResizableLayoutElementPopulator::Shutdown() {
    // The target can be gone before the populator is, and then there is nothing to detach from.
    if (!target) return;
    target->SetDeltaTimeFunction({});
    target->ElementHasResized.RemoveAll(this);
    target->ElementIsResizing.RemoveAll(this);
}

void UiScrollViewPopulator::Refresh() {
    target->SetInteractable(interactable.Value());
    target->SetHorizontal(horizontal.Value());
    target->SetVertical(vertical.Value());
    // Clears the flag as it reports, so several starts between two refreshes reach the node as
    // one.
    if (std::exchange(hasStartedScrolling, false)) data->OnStartedScrolling();
    if (data->resetNormalizedPosition) target->SetNormalisedPosition({0, 0});
}

void UiScrollViewPopulator::Initialise() {
    interactable = {data->interactable, target->Interactable()};
    horizontal = {data->horizontal, target->Horizontal()};
    vertical = {data->vertical, target->Vertical()};
    normalizedVerticalPosition = {data->normalizedVerticalPosition, target->NormalisedPosition().y};
    target->startedScrolling.Add(this, [this] { hasStartedScrolling = true; });
    // Written only on a change, or the player could never scroll away from it.
    normalizedVerticalPosition.onDataValueChanged().Add(
        this, [this](float, float value) { target->SetNormalisedPosition(1, value); });
}

void UiScrollViewPageSnapPopulator::Describe(Reflect<UiScrollViewPageSnapPopulator>& type) {
    DescribeParts(type, "scrollViewPageSnapData", "scrollViewPageSnap");
    type.Field("id", &UiScrollViewPageSnapPopulator::id);
    type.Field("scrollLimitVelocity", &UiScrollViewPageSnapPopulator::scrollLimitVelocity);
}

void UiScrollViewPageSnapPopulator::Refresh() {
    target->SetInteractable(interactable.Value());
    // Without pages nothing is registered and activePageSet stays false, so the node's starting
    // page waits until there are pages to apply it to.
    if (target->PageCount() > 0) {
        // Done once only. After that the player's paging stands until the node assigns a page,
        // which the handler in Initialise passes on.
        if (!std::exchange(activePageSet, true)) target->SetActivePage(targetPage.Value());
        data->RegisterInstance(id, target->ActivePage(), target->PageCount(), target->PriorityPage());
    }
    // Emptied as it is read, so that one drag is reported once.
    if (const auto drag = std::exchange(draggedOverLimit, std::nullopt))
        data->DraggedOverLimit(id, drag->limit, drag->held);
}

void UiScrollViewPageSnapPopulator::Initialise() {
    interactable = {data->interactable, target->Interactable()};
    targetPage = {data->targetPage, target->ActivePage()};
    targetPage.onDataValueAssigned().Add(this, [this](int, int page) { target->SetActivePage(page); });
    target->draggingOverLimit.Add(this, [this](Vector2 limit, Vector2 velocity, bool held) {
        // True when the velocity is fast enough and its sign is opposite to the limit's. With a
        // threshold of 1 and a limit of 1, a velocity of -3 counts; 3 has the same sign and -0.5
        // is too slow, so neither does.
        const auto pullsOn = [&](int axis) {
            return std::abs(velocity[axis]) > scrollLimitVelocity[axis] && (velocity[axis] >= 0) != (limit[axis] >= 0);
        };
        // Each event replaces the last, so a drag that no longer pulls on erases one still waiting
        // for Refresh.
        draggedOverLimit =
            pullsOn(0) || pullsOn(1) ? std::optional(DragLimit{limit, {velocity, 0}, held}) : std::nullopt;
    });
}

REGISTER_TYPE(UiAspectRatioFitterPopulator);
REGISTER_TYPE(UiLayoutElementPopulator);
REGISTER_TYPE(UiLayoutGroupPopulator);
REGISTER_TYPE(UiRadialLayoutGroupPopulator);
REGISTER_TYPE(UiResizableLayoutElementPopulator);
REGISTER_TYPE(UiScrollViewPopulator);
REGISTER_TYPE(UiScrollViewPageSnapPopulator);
REGISTER_TYPE(UiScrollViewPagePriorityPopulator);
}
