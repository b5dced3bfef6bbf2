/*
 * Describes three scroll nodes to the reflection system and keeps track of the views of a
 * page-snapping scroll area. Each view reports its position through `RegisterInstance`, which
 * stores the latest report in `instanceMap` and raises events only for the numbers that differ
 * from the one before. `DraggedOverLimit` stores nothing and just passes the drag on to two
 * events. `FirstInstance` reads the same map, and the getters for a single number rest on it.
 */
#include "framework/ui/binding/nodes/scroll_nodes.h"

#include "base/reflection.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageNodeScrollView);
REGISTER_TYPE(UiDataStorageNodeScrollViewPagePriority);
REGISTER_TYPE(UiDataStorageNodeScrollViewPageSnap);

void UiDataStorageNodeScrollView::Describe(Reflect<UiDataStorageNodeScrollView>& type) {
    type.Field("resetNormalizedPosition", &UiDataStorageNodeScrollView::resetNormalizedPosition);
    type.Field("normalizedVerticalPosition", &UiDataStorageNodeScrollView::normalizedVerticalPosition);
    type.Field("interactable", &UiDataStorageNodeScrollView::interactable);
    type.Field("horizontal", &UiDataStorageNodeScrollView::horizontal);
    type.Field("vertical", &UiDataStorageNodeScrollView::vertical);
}

void UiDataStorageNodeScrollViewPagePriority::Describe(Reflect<UiDataStorageNodeScrollViewPagePriority>& type) {
    type.Field("priority", &UiDataStorageNodeScrollViewPagePriority::priority);
    type.Field("modifier", &UiDataStorageNodeScrollViewPagePriority::modifier);
}

void UiDataStorageNodeScrollViewPageSnap::Describe(Reflect<UiDataStorageNodeScrollViewPageSnap>& type) {
    type.Field("interactable", &UiDataStorageNodeScrollViewPageSnap::interactable);
    type.Field("targetPage", &UiDataStorageNodeScrollViewPageSnap::targetPage);
}

void UiDataStorageNodeScrollViewPageSnap::RegisterInstance(const std::string& instanceIdentifier, int page,
                                                           int pageCount, int priorityPage) {
    if (instanceIdentifier.empty()) return;
    // This local share keeps the instance alive to the end of the method, even if a handler below
    // unregisters it.
    Shared<Instance> instance = instanceMap.GetOr(instanceIdentifier);
    if (!instance) {
        // Added before the events, so a handler already finds the instance in the map, though its
        // three numbers are still 0.
        instance = instanceMap.Add(instanceIdentifier, MakeShared<Instance>());
        instanceRegistered(instanceIdentifier);
        InstanceHasRegistered(instanceIdentifier);
    }
    // The new page is stored before anyone is told, but the page count and priority page still
    // come from the previous report while these handlers run. A new instance starts at 0, so a
    // first report of page 0 of 3 raises the registration and page count events, but no page
    // event.
    if (std::exchange(instance->page, page) != page) {
        instancePageChanged(instanceIdentifier);
        InstancePageHasChanged(instanceIdentifier, *instance);
    }
    if (std::exchange(instance->pageCount, pageCount) != pageCount) {
        InstancePageCountHasChanged(instanceIdentifier, *instance);
    }
    if (std::exchange(instance->priorityPage, priorityPage) != priorityPage) {
        InstancePriorityPageHasChanged(instanceIdentifier, *instance);
    }
}

void UiDataStorageNodeScrollViewPageSnap::DraggedOverLimit(const std::string& instanceIdentifier,
                                                           Vector2 draggedOverLimit, bool held) {
    instanceDraggedOverLimit(instanceIdentifier, draggedOverLimit, held);
    InstanceHasDraggedOverLimit(instanceIdentifier, draggedOverLimit, held);
}

std::optional<UiDataStorageNodeScrollViewPageSnap::Instance> UiDataStorageNodeScrollViewPageSnap::FirstInstance()
    const {
    if (instanceMap.empty()) return {};
    // Hands out a copy, so a caller keeps the numbers of this moment and cannot change the stored
    // ones.
    return *instanceMap.begin()->second;
}

}
