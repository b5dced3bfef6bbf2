#pragma once

#include "framework/ui/binding/touched_object_info.h"
#include "framework/ui/binding/ui_data_storage_node.h"

namespace Zelvoran::Ui {

class StandaloneInputModuleExtended;

/// Fades a group of elements, and tells whether a tap landed inside it.
class UiDataStorageNodeCanvasGroup : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeCanvasGroup>& type);

    /// From its initialisation to its shutdown the group hears of every valid tap on the UI.
    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void OnShutdown() override;

    /// For game code, with whether the tap was inside.
    Event<bool, const TouchedObjectInfo&> validUiTapAction;
    /// For the populator, which answers during the call whether the tap was inside.
    Event<const TouchedObjectInfo&, const Action<bool>&> processValidUiTapAction;

    FloatValue alpha;
    /// The seconds of a fade over the whole range.
    FloatValue alphaChangeDuration;
    BooleanValue interactable;
    BooleanValue blocksRaycasts;
    BooleanValue ignoreParentGroups;

    bool CheckValidUiTapOnChild(const TouchedObjectInfo& tap);

private:
    void OnValidTap(const TouchedObjectInfo& tap);

    Ref<StandaloneInputModuleExtended> inputModule;
};

/// Tells whether a tap landed inside any of several groups.
class UiDataStorageNodeCombinedCanvasGroup : public UiDataStorageNode {
public:
    /// From its initialisation to its shutdown the group hears of every valid tap on the UI.
    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void OnShutdown() override;

    Event<> onCanvasGroupCombinedClicked;
    Event<> onOutsideCanvasGroupClicked;
    Event<const TouchedObjectInfo&> validTapOnUiObjectEventForPopulator;

    /// The populator's answer.
    void OnValidUiTap(bool hasTouchedCurrentGroup);

private:
    Ref<StandaloneInputModuleExtended> inputModule;
};

class UiDataStorageNodeCanvas : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeCanvas>& type);

    BooleanValue disabled;
    /// Whether the canvas overrides the sorting of its parent.
    BooleanValue enableSorting;
    IntegerValue sortOrder;
};

class UiDataStorageNodeSortingGroup : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeSortingGroup>& type);

    IntegerValue sortingOrder;
};

class UiDataStorageNodeOutline : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeOutline>& type);

    ColourValue colour;
};

/// Names an element for the onboarding.
class UiDataStorageNodeOnboarding : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeOnboarding>& type);

    StringValue onboardingElementId;
};

}
