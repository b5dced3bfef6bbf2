#pragma once

#include <optional>

#include "framework/ui/binding/ui_data_storage_node.h"

namespace Zelvoran::Ui {

/// The switches of a scroll area.
class UiDataStorageNodeScrollView : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeScrollView>& type);

    Event<> startedScrolling;
    /// While set, every refresh scrolls back to the start.
    bool resetNormalizedPosition = false;
    FloatValue normalizedVerticalPosition;
    BooleanValue interactable;
    BooleanValue horizontal;
    BooleanValue vertical;

    void OnStartedScrolling() { startedScrolling(); }
};

/// How much a paged area prefers one page.
class UiDataStorageNodeScrollViewPagePriority : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeScrollViewPagePriority>& type);

    IntegerValue priority;
    IntegerValue modifier;
};

/// A scroll area that snaps to whole pages. Each of its views reports where it is, under an identifier.
class UiDataStorageNodeScrollViewPageSnap : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeScrollViewPageSnap>& type);

    struct Instance {
        int page = 0;
        int pageCount = 0;
        int priorityPage = 0;
    };

    BooleanValue interactable;
    IntegerValue targetPage;

    Event<const std::string&> instanceRegistered;
    Event<const std::string&> InstanceHasRegistered;
    Event<const std::string&> instancePageChanged;
    Event<const std::string&, const Instance&> InstancePageHasChanged;
    Event<const std::string&, const Instance&> InstancePageCountHasChanged;
    Event<const std::string&, const Instance&> InstancePriorityPageHasChanged;
    /// With how far past the first or last page, and whether the pointer is still down.
    Event<const std::string&, Vector2, bool> instanceDraggedOverLimit;
    Event<const std::string&, Vector2, bool> InstanceHasDraggedOverLimit;

    /// An empty identifier is ignored.
    void RegisterInstance(const std::string& instanceIdentifier, int page, int pageCount, int priorityPage);
    void UnregisterInstance(const std::string& instanceIdentifier) { instanceMap.Remove(instanceIdentifier); }
    void DraggedOverLimit(const std::string& instanceIdentifier, Vector2 draggedOverLimit, bool held);

    int InstanceCount() const { return static_cast<int>(instanceMap.size()); }
    std::optional<Instance> FirstInstance() const;
    /// 0 while there is no instance.
    int FirstInstancePage() const { return FirstInstance().value_or(Instance()).page; }
    int FirstInstancePageCount() const { return FirstInstance().value_or(Instance()).pageCount; }
    int FirstInstancePriorityPage() const { return FirstInstance().value_or(Instance()).priorityPage; }

private:
    /// Shared, since a handler may unregister the instance that it is told about.
    OrderedMap<std::string, Shared<Instance>> instanceMap;
};

}
