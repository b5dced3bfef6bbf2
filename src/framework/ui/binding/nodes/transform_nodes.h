#pragma once

#include <optional>

#include "framework/ui/binding/ui_data_storage_node.h"

namespace Engine {
class Camera;
}

namespace Zelvoran::Ui {

/// Moves an element on the screen, and is told where each of the element's views really is.
class UiDataStorageNodeTransform : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeTransform>& type);

    enum class FollowMode { Rectangle, Position };

    struct Instance {
        bool enabled = false;
        Vector3 position;
        Rect rectangle;
        float rotation = 0;
    };

    RectangleValue screenRectangle;
    Vector3Value screenPosition;
    FloatValue rotation;
    /// From the element's authored placement (0) to the values above (1).
    float screenPositionWeight = 1;
    /// With a camera, the element is scaled by the world size of `scaleOffset` on the screen, times the multiplier.
    Ref<Engine::Camera> scaleCamera;
    Vector3 scaleOffset;
    float scaleMultiplier = 0;

    /// Raised by every report, changed or not.
    Event<const std::string&, UiDataStorageNodeTransform&> registerInstanceEvent;

    /// An empty identifier is ignored.
    void RegisterInstance(const std::string& instanceIdentifier, bool enabled, Vector3 position, Rect rectangle,
                          float screenRotation);
    void UnregisterInstance(const std::string& instanceIdentifier) { instanceMap.Remove(instanceIdentifier); }

    int InstanceCount() const { return static_cast<int>(instanceMap.size()); }
    /// These throw when there is no such instance.
    const Instance& FirstInstance() const;
    Vector3 FirstInstancePosition() const { return FirstInstance().position; }
    Rect FirstInstanceRectangle() const { return FirstInstance().rectangle; }
    bool FirstInstanceEnabled() const { return FirstInstance().enabled; }
    float FirstInstanceRotation() const { return FirstInstance().rotation; }
    Vector3 GetInstancePosition(const std::string& id) const { return instanceMap.At(id).position; }
    Rect GetInstanceRectangle(const std::string& id) const { return instanceMap.At(id).rectangle; }
    bool GetInstanceEnabled(const std::string& id) const { return instanceMap.At(id).enabled; }
    std::optional<std::string> TryGetEnabledInstance() const;
    bool HasEnabledInstance() const { return TryGetEnabledInstance().has_value(); }

    /// Copies the place of the instance `id` of another node, or of its first one, whenever that node gets a report.
    void FollowOtherElement(UiDataStorageNodeTransform& follow, FollowMode mode, Vector3 screenOffset = {},
                            std::string id = {});
    /// What was copied stays.
    void UnfollowOtherElement();
    bool IsInFollowMode() const { return isInFollowMode; }

    void OnShutdown() override;

private:
    void OnFollowedReported(const std::string& instanceIdentifier, UiDataStorageNodeTransform& reporter);

    OrderedMap<std::string, Instance> instanceMap;
    bool isInFollowMode = false;
    Ref<UiDataStorageNodeTransform> followTransform;
    FollowMode followMode = FollowMode::Rectangle;
    Vector3 followScreenOffset;
    std::string followId;
};
DESCRIBE_ENUM(UiDataStorageNodeTransform::FollowMode, Rectangle, Position)

/// Hands game code the live rect transforms of an element's views.
class UiDataStorageNodeRectTransform : public UiDataStorageNode {
public:
    Event<const Ref<Engine::RectTransform>&, const std::string&> InstanceHasRegistered;

    void RegisterInstance(const Ref<Engine::RectTransform>& rectTransform, const std::string& id);
    void UnregisterInstance(const std::string& id) { map.Remove(id); }
    /// None when nothing is stored under the id; what is stored may have been destroyed since.
    std::optional<Ref<Engine::RectTransform>> TryGetInstance(const std::string& id) const;
    /// Throws when there is none.
    Ref<Engine::RectTransform> FirstInstance() const;

private:
    OrderedMap<std::string, Ref<Engine::RectTransform>> map;
};

/// Keeps an element over the first view of another, which content must name.
class UiDataStorageNodeRectTransformFollower : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeRectTransformFollower>& type);

    Shared<UiDataStorageNodeTransform> followedTransform;

    bool HasRectangle() const { return followedTransform->InstanceCount() > 0; }
    Rect Rectangle() const { return followedTransform->FirstInstanceRectangle(); }

    void RemapReferences(const ReferenceMap& referenceMap) override;
};

class UiDataStorageNodeTransformInset : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeTransformInset>& type);

    TransformInsetValue inset;
};

class UiDataStorageNodeScreenPosition : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeScreenPosition>& type);

    Vector3Value screenPosition;
};

class UiDataStorageNodeScreenRectangle : public UiDataStorageNodeScreenPosition {
public:
    static void Describe(Reflect<UiDataStorageNodeScreenRectangle>& type);

    RectangleValue screenRectangle;
};

class UiDataStorageNodeScreenPositionAndRotation : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeScreenPositionAndRotation>& type);

    Vector3Value screenPosition;
    FloatValue rotation;
};

}
