/*
 * Links the canvas groups to the input module's valid taps and describes the fields of the
 * canvas-related nodes for reflection. A tap goes from the module to the handler that a group
 * added in OnInitialise, and from there to the populator through an event. The plain group takes
 * the answer through a callback within that same event call, while the combined group gets it
 * through a separate call to OnValidUiTap. Both groups keep the module reference until OnShutdown,
 * so that they unsubscribe from the very module they subscribed to.
 */
#include "framework/ui/binding/nodes/canvas_nodes.h"

#include "base/reflection.h"
#include "framework/ui/binding/ui_input.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageNodeCanvasGroup);
REGISTER_TYPE(UiDataStorageNodeCombinedCanvasGroup);
REGISTER_TYPE(UiDataStorageNodeCanvas);
REGISTER_TYPE(UiDataStorageNodeSortingGroup);
REGISTER_TYPE(UiDataStorageNodeOutline);
REGISTER_TYPE(UiDataStorageNodeOnboarding);

namespace {

// Both groups hear of the input module's valid taps while they are initialised.
Ref<StandaloneInputModuleExtended> ListenForTaps(UiDataStorageNode& node,
                                                 const Action<const TouchedObjectInfo&>& onValidTap) {
    // The node's address is the key of the subscription, and StopListening removes by the same
    // key. The handlers capture the node as a raw pointer, so the subscription must not outlive
    // it.
    Ref<StandaloneInputModuleExtended> inputModule = node.GetManager()->InputModule();
    inputModule->validTapOnUiObjectEvent.Add(&node, onValidTap);
    return inputModule;
}

void StopListening(UiDataStorageNode& node, const Ref<StandaloneInputModuleExtended>& inputModule) {
    // An empty reference means that the node never began to listen, so there is nothing to remove.
    if (inputModule) inputModule->validTapOnUiObjectEvent.RemoveAll(&node);
}

}

void UiDataStorageNodeCanvasGroup::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNode::OnInitialise(original);
    inputModule = ListenForTaps(*this, [this](const TouchedObjectInfo& tap) { OnValidTap(tap); });
}

void UiDataStorageNodeCanvasGroup::OnShutdown() {
    // Comes before the base shutdown, so that no tap reaches a node that is already partly shut
    // down.
    StopListening(*this, inputModule);
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodeCombinedCanvasGroup::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNode::OnInitialise(original);
    inputModule =
        ListenForTaps(*this, [this](const TouchedObjectInfo& tap) { validTapOnUiObjectEventForPopulator(tap); });
}

void UiDataStorageNodeCombinedCanvasGroup::OnShutdown() {
    StopListening(*this, inputModule);
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodeCanvasGroup::Describe(Reflect<UiDataStorageNodeCanvasGroup>& type) {
    type.Field("alpha", &UiDataStorageNodeCanvasGroup::alpha);
    type.Field("alphaChangeDuration", &UiDataStorageNodeCanvasGroup::alphaChangeDuration);
    type.Field("interactable", &UiDataStorageNodeCanvasGroup::interactable);
    type.Field("blocksRaycasts", &UiDataStorageNodeCanvasGroup::blocksRaycasts);
    type.Field("ignoreParentGroups", &UiDataStorageNodeCanvasGroup::ignoreParentGroups);
}

// The callback writes to a local variable, so a handler has to answer before the event call
// returns. Several answers are joined by "or": false, true, false gives true. Without a handler
// the result is false.
bool UiDataStorageNodeCanvasGroup::CheckValidUiTapOnChild(const TouchedObjectInfo& tap) {
    bool isInside = false;
    processValidUiTapAction(tap, [&](bool answer) { isInside |= answer; });
    return isInside;
}

void UiDataStorageNodeCanvasGroup::OnValidTap(const TouchedObjectInfo& tap) {
    // The populator is not asked when nobody wants the result. Here each answer is passed on by
    // itself, so two answers to one tap raise the event twice.
    if (validUiTapAction.HasHandlers())
        processValidUiTapAction(tap, [&](bool inside) { validUiTapAction(inside, tap); });
}

void UiDataStorageNodeCombinedCanvasGroup::OnValidUiTap(bool hasTouchedCurrentGroup) {
    (hasTouchedCurrentGroup ? onCanvasGroupCombinedClicked : onOutsideCanvasGroupClicked)();
}

void UiDataStorageNodeCanvas::Describe(Reflect<UiDataStorageNodeCanvas>& type) {
    type.Field("disabled", &UiDataStorageNodeCanvas::disabled);
    type.Field("enableSorting", &UiDataStorageNodeCanvas::enableSorting);
    type.Field("sortOrder", &UiDataStorageNodeCanvas::sortOrder);
}

void UiDataStorageNodeSortingGroup::Describe(Reflect<UiDataStorageNodeSortingGroup>& type) {
    type.Field("sortingOrder", &UiDataStorageNodeSortingGroup::sortingOrder);
}

void UiDataStorageNodeOutline::Describe(Reflect<UiDataStorageNodeOutline>& type) {
    type.Field("colour", &UiDataStorageNodeOutline::colour);
}

void UiDataStorageNodeOnboarding::Describe(Reflect<UiDataStorageNodeOnboarding>& type) {
    type.Field("onboardingElementId", &UiDataStorageNodeOnboarding::onboardingElementId);
}

}
