/*
 * Implements the parts of the selector nodes that need no template: turning enumerations into
 * state names, and the selectors whose state comes from a device, an index or a bound value. Most
 * of them end in `SetCurrentState`, which raises the change events only for a new state but
 * `stateSetAction` at every call. The index and notch selectors instead work out their state
 * string when asked, and refuse to have it set.
 */
#include "framework/ui/binding/nodes/selector_nodes.h"

#include <algorithm>

#include "base/text.h"
#include "framework/foundation/device/device_helper.h"
#include "framework/ui/binding/nodes/audio_clip_node.h"
#include "framework/ui/binding/reference_map.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageNodeSelector);
REGISTER_TYPE(UiDataStorageNodeSelectorDevice);
REGISTER_TYPE(UiDataStorageNodeSelectorGeneric);
REGISTER_TYPE(UiDataStorageNodeSelectorIndex);
REGISTER_TYPE(UiDataStorageNodeSelectorNotch);
REGISTER_TYPE(UiDataStorageNodeSelectorQuadrant);
REGISTER_TYPE(UiDataStorageNodeSelectorToggle);
REGISTER_TYPE(UiDataStorageNodeEnable);
REGISTER_TYPE(UiDataStorageNodeResizableLayoutElement);

void UiDataStorageNodeSelector::Describe(Reflect<UiDataStorageNodeSelector>& type) {
    type.Field("referenceList", &UiDataStorageNodeSelector::referenceList);
}

void UiDataStorageNodeSelector::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNode::RemapReferences(referenceMap);
    referenceMap.RemapAll(referenceList);
}

std::vector<std::string> UiDataStorageNodeSelector::NamesOf(const EnumInfo& enumeration) {
    std::vector<EnumInfo::Member> members = enumeration.Members();
    // Sorted by number because the members may be declared in another order; those that share a
    // number keep the order in which they came.
    std::ranges::stable_sort(members, {}, &EnumInfo::Member::number);
    std::vector<std::string> names;
    for (const EnumInfo::Member& member : members) names.push_back(member.name);
    return names;
}

std::string UiDataStorageNodeSelector::FlagNamesOf(const EnumInfo& enumeration, uint32_t bits) {
    std::vector<std::string> names;
    // The loop visits all 32 bits and ends when the shift pushes the last one out, which leaves 0.
    // Bits of 5 give the names of 1 and 4, in that order; bits of 0 give an empty string.
    for (uint32_t bit = 1; bit != 0; bit <<= 1) {
        if (bits & bit) names.push_back(enumeration.NameOf(bit));
    }
    return Join(names, ",");
}

void UiDataStorageNodeSelector::PlayAudio(UiDataStorageNodeAudioClip& clip) { clip.PlayFlat(*GetManager()); }

void UiDataStorageNodeSelectorIndex::Describe(Reflect<UiDataStorageNodeSelectorIndex>& type) {
    type.Field("index", &UiDataStorageNodeSelectorIndex::index);
}

std::vector<std::string> UiDataStorageNodeSelectorIndex::EditorIndexList() {
    std::vector<std::string> indices;
    for (int i = 0; i < 32; ++i) indices.push_back(std::to_string(i));
    return indices;
}

// The string is derived from `index`, so writing it here would leave two sources for one state.
void UiDataStorageNodeSelectorIndex::SetCurrentStateString(const std::string&) {
    throw InvalidOperationError("Set the index with index.Value");
}

std::string UiDataStorageNodeSelectorNotch::CurrentStateString() const {
    // Asks the device helper at each call, so the state and the cached string held by the base
    // class play no part.
    return EnumName(Helper::DeviceHelper::IsIPhoneX() ? State::IPhoneX : State::None);
}

void UiDataStorageNodeSelectorNotch::SetCurrentStateString(const std::string&) {
    throw InvalidOperationError("The Notch value cannot be set");
}

ScreenQuadrant UiDataStorageNodeSelectorQuadrant::GetQuadrant(bool bottom, bool left) {
    if (left) return bottom ? Quadrant::BottomLeft : Quadrant::TopLeft;
    return bottom ? Quadrant::BottomRight : Quadrant::TopRight;
}

void UiDataStorageNodeEnable::Describe(Reflect<UiDataStorageNodeEnable>& type) {
    type.Field("enabledSelf", &UiDataStorageNodeEnable::enabledSelf);
}

void UiDataStorageNodeEnable::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNodeSelector::OnInitialise(original);
    // All three handlers lead to `SetCurrentState`: a written value gives `Enabled` or `Disabled`,
    // and taking it away gives `Default`. They are added under `this`, the key by which
    // `OnShutdown` removes them.
    enabledSelf.onSet.Add(this, &UiDataStorageNodeEnable::OnValueSet);
    enabledSelf.onChanged.Add(this, &UiDataStorageNodeEnable::OnValueChanged);
    enabledSelf.onUnset.Add(this, &UiDataStorageNodeEnable::OnValueUnset);
}

void UiDataStorageNodeEnable::OnShutdown() {
    enabledSelf.onSet.RemoveAll(this);
    enabledSelf.onChanged.RemoveAll(this);
    enabledSelf.onUnset.RemoveAll(this);
    UiDataStorageNodeSelector::OnShutdown();
}

void UiDataStorageNodeResizableLayoutElement::Describe(Reflect<UiDataStorageNodeResizableLayoutElement>& type) {
    type.Field("expanded", &UiDataStorageNodeResizableLayoutElement::expanded);
}

void UiDataStorageNodeResizableLayoutElement::OnResized(bool isExpanded) {
    // Handlers of this event still see the state from before the call. After `OnResizing` that
    // state is already `Uncontracted`, so a finished expansion then raises only `stateSetAction`,
    // while a finished contraction also raises the two change events.
    ElementHasResized(isExpanded);
    SetCurrentState(isExpanded ? State::Uncontracted : State::Contracted);
}

}
