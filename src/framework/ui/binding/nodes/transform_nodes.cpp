/*
 * Stores where the views of UI elements are on the screen and lets one node take its place from
 * another. A report goes through RegisterInstance into instanceMap, and registerInstanceEvent is
 * raised afterwards. A following node listens to that event and writes the place, moved by an
 * offset, into its own screenPosition or screenRectangle. Copying is thus driven by reports:
 * between them a follower keeps its last values. The rect transform node stores and notifies in
 * the same order, while the remaining nodes mostly just describe their fields.
 */
#include "framework/ui/binding/nodes/transform_nodes.h"

#include "base/reflection.h"
#include "engine/render/camera.h"
#include "framework/ui/binding/reference_map.h"

namespace Zelvoran::Ui {
namespace {

// Takes the first entry in the map's own order. The result refers to the entry itself, so don't
// hold it across a change to the map.
template <class Instance>
const Instance& FirstOf(const OrderedMap<std::string, Instance>& instances) {
    if (instances.empty()) throw InvalidOperationError("No instance has registered");
    return instances.begin()->second;
}

}

REGISTER_TYPE(UiDataStorageNodeTransform);
REGISTER_TYPE(UiDataStorageNodeRectTransform);
REGISTER_TYPE(UiDataStorageNodeRectTransformFollower);
REGISTER_TYPE(UiDataStorageNodeTransformInset);
REGISTER_TYPE(UiDataStorageNodeScreenPosition);
REGISTER_TYPE(UiDataStorageNodeScreenRectangle);
REGISTER_TYPE(UiDataStorageNodeScreenPositionAndRotation);

void UiDataStorageNodeTransform::Describe(Reflect<UiDataStorageNodeTransform>& type) {
    type.Field("screenRectangle", &UiDataStorageNodeTransform::screenRectangle);
    type.Field("screenPosition", &UiDataStorageNodeTransform::screenPosition);
    type.Field("rotation", &UiDataStorageNodeTransform::rotation);
    type.Field("screenPositionWeight", &UiDataStorageNodeTransform::screenPositionWeight);
    type.Field("scaleCamera", &UiDataStorageNodeTransform::scaleCamera);
    type.Field("scaleOffset", &UiDataStorageNodeTransform::scaleOffset);
    type.Field("scaleMultiplier", &UiDataStorageNodeTransform::scaleMultiplier);
}

void UiDataStorageNodeTransform::RegisterInstance(const std::string& instanceIdentifier, bool enabled, Vector3 position,
                                                  Rect rectangle, float screenRotation) {
    // An empty followId means "the first instance", so an instance stored under an empty
    // identifier could not be followed by name.
    if (instanceIdentifier.empty()) return;
    // The report must be stored before the event is raised, because OnFollowedReported reads the
    // place back from this map. The other way round, followers would copy the previous place, or
    // throw on the very first report.
    instanceMap.Set(instanceIdentifier, {enabled, position, rectangle, screenRotation});
    registerInstanceEvent(instanceIdentifier, *this);
}

const UiDataStorageNodeTransform::Instance& UiDataStorageNodeTransform::FirstInstance() const {
    return FirstOf(instanceMap);
}

std::optional<std::string> UiDataStorageNodeTransform::TryGetEnabledInstance() const {
    // Disabled instances are passed over, so the result is the first enabled one in map order,
    // which need not be the one FirstInstance returns.
    for (const auto& [id, instance] : instanceMap) {
        if (instance.enabled) return id;
    }
    return {};
}

void UiDataStorageNodeTransform::FollowOtherElement(UiDataStorageNodeTransform& follow, FollowMode mode,
                                                    Vector3 screenOffset, std::string id) {
    // This comes first because it needs the old followTransform to take the handler off, and
    // because it clears followId. Were the old handler left in place, the next report of the
    // former node would make OnFollowedReported throw.
    UnfollowOtherElement();
    followTransform = follow;
    followMode = mode;
    followScreenOffset = screenOffset;
    followId = std::move(id);
    // Nothing is copied here, even if the followed node already has instances; the first copy
    // waits for its next report.
    follow.registerInstanceEvent.Add(this, &UiDataStorageNodeTransform::OnFollowedReported);
    isInFollowMode = true;
}

void UiDataStorageNodeTransform::UnfollowOtherElement() {
    isInFollowMode = false;
    if (followTransform)
        followTransform->registerInstanceEvent.Remove(this, &UiDataStorageNodeTransform::OnFollowedReported);
    followTransform = nullptr;
    followId.clear();
}

void UiDataStorageNodeTransform::OnFollowedReported(const std::string& instanceIdentifier,
                                                    UiDataStorageNodeTransform& reporter) {
    if (followTransform != &reporter) {
        throw InvalidOperationError("Got and event from a transform that isn't being followed");
    }
    // Only the followed instance's reports are copied, but a mode that cannot be copied fails on any report.
    const auto followed = [&]() -> std::optional<Instance> {
        // Without an id, a report from any instance copies the first one. If "a" is first in the
        // map and "b" reports, the place of "a" is written again.
        if (followId.empty()) return reporter.FirstInstance();
        if (instanceIdentifier != followId) return std::nullopt;
        return reporter.instanceMap.At(followId);
    };
    switch (followMode) {
        case FollowMode::Position:
            if (const auto instance = followed()) screenPosition.SetValue(instance->position + followScreenOffset);
            return;
        case FollowMode::Rectangle:
            if (const auto instance = followed()) {
                const Rect& rectangle = instance->rectangle;
                // The offset moves the corner and leaves the size alone; its z is unused. A
                // rectangle (10, 20, 100, 50) with offset (5, -5, 0) becomes (15, 15, 100, 50).
                screenRectangle.SetValue({rectangle.x + followScreenOffset.x, rectangle.y + followScreenOffset.y,
                                          rectangle.width, rectangle.height});
            }
            return;
    }
    throw ArgumentError("Cannot update transform in this mode: " + EnumName(followMode));
}

void UiDataStorageNodeTransform::OnShutdown() {
    // Leaving the followed node first keeps its later reports from reaching a node that has shut
    // down. Clearing the event then cuts off the nodes that follow this one.
    UnfollowOtherElement();
    registerInstanceEvent.Clear();
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodeRectTransform::RegisterInstance(const Ref<Engine::RectTransform>& rectTransform,
                                                      const std::string& id) {
    // Stored before the event, so that a handler can already find the transform through
    // TryGetInstance.
    map.Set(id, rectTransform);
    InstanceHasRegistered(rectTransform, id);
}

std::optional<Ref<Engine::RectTransform>> UiDataStorageNodeRectTransform::TryGetInstance(const std::string& id) const {
    if (!map.Contains(id)) return std::nullopt;
    return map.At(id);
}

Ref<Engine::RectTransform> UiDataStorageNodeRectTransform::FirstInstance() const { return FirstOf(map); }

void UiDataStorageNodeRectTransformFollower::Describe(Reflect<UiDataStorageNodeRectTransformFollower>& type) {
    type.Field("followedTransform", &UiDataStorageNodeRectTransformFollower::followedTransform);
}

void UiDataStorageNodeRectTransformFollower::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNode::RemapReferences(referenceMap);
    // The reference to another node needs its own remapping here, or it would keep pointing at the
    // node from before.
    referenceMap.TryRemap(followedTransform);
}

void UiDataStorageNodeTransformInset::Describe(Reflect<UiDataStorageNodeTransformInset>& type) {
    type.Field("inset", &UiDataStorageNodeTransformInset::inset);
}

void UiDataStorageNodeScreenPosition::Describe(Reflect<UiDataStorageNodeScreenPosition>& type) {
    type.Field("screenPosition", &UiDataStorageNodeScreenPosition::screenPosition);
}

// Lists just the field added here; screenPosition is inherited and described by the base class.
void UiDataStorageNodeScreenRectangle::Describe(Reflect<UiDataStorageNodeScreenRectangle>& type) {
    type.Field("screenRectangle", &UiDataStorageNodeScreenRectangle::screenRectangle);
}

void UiDataStorageNodeScreenPositionAndRotation::Describe(Reflect<UiDataStorageNodeScreenPositionAndRotation>& type) {
    type.Field("screenPosition", &UiDataStorageNodeScreenPositionAndRotation::screenPosition);
    type.Field("rotation", &UiDataStorageNodeScreenPositionAndRotation::rotation);
}

}
