// The populators that place an object by its node and tell the node where it is.

#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/ui/binding/nodes/transform_nodes.h"
#include "framework/ui/populators/ui_populator.h"
#include "framework/ui/widgets/screen_fitting.h"

namespace Zelvoran::Ui {

using Engine::RectTransform;

/// Moves the object from its own placement towards the node's, by the node's weight, and reports it under `id`.
class UiBaseTransformPopulator : public UiPopulatorOf<UiDataStorageNodeTransform> {
public:
    // <skip>
    static void Describe(Reflect<UiBaseTransformPopulator>& type);

    void Refresh() override { RefreshTransform(); }
    // Comes on top of Refresh while lateRefresh is set, so that movement made during the ordinary
    // updates is still taken up in the same frame. RefreshTransform may therefore run twice in one
    // frame and must bear that.
    UpdateState OnLateUpdate() override {
        RefreshTransform();
        return UpdateState::Updating;
    }
    // The instance stays registered and is only marked as not enabled; Shutdown is what takes it
    // out of the node. Before set-up there is nothing to report, hence the check.
    void OnDisable() override {
        if (WasSetup()) Report(false);
        UiPopulator::OnDisable();
    }

    virtual Vector3 DefaultScreenPosition() const { return GetTransform().Position(); }
    virtual float DefaultRotation() const { return GetTransform().EulerAngles().z; }
    // With an empty id, Report passes nothing on to the node.
    virtual bool UsesPosition() const { return !id.empty(); }
    virtual Vector3 CurrentScreenPosition() const { return GetTransform().Position(); }
    virtual void SetCurrentScreenPosition(Vector3 position) { GetTransform().SetPosition(position); }
    virtual Rect CurrentScreenRectangle() const = 0;
    virtual void SetCurrentScreenRectangle(Rect rectangle) = 0;
    virtual float CurrentRotation() const { return GetTransform().EulerAngles().z; }
    // Only z is replaced. The angles about x and y are read back and written unchanged, so a tilt
    // given elsewhere survives.
    virtual void SetCurrentRotation(float degrees) {
        const Vector3 angles = GetTransform().EulerAngles();
        GetTransform().SetEulerAngles({angles.x, angles.y, degrees});
    }
    virtual float Weight() const { return data->screenPositionWeight; }
    virtual void RefreshTransform() = 0;

protected:
    // Pairs each node value with the object's own placement as its fallback. The defaults are
    // virtual and are asked for here, so whatever a derived class needs for them must exist by
    // now; that is why the Setup of both derived classes tests for it before calling the base.
    void Initialise() override {
        screenPosition = {data->screenPosition, DefaultScreenPosition()};
        rotation = {data->rotation, DefaultRotation()};
    }
    // Reads the object's own placement again, so that an object which has been moved since
    // Initialise falls back on where it is now and not on where it started.
    void OnAnimate() override {
        screenPosition.UpdateDefault(DefaultScreenPosition());
        rotation.UpdateDefault(DefaultRotation());
    }
    void Shutdown() override { data->UnregisterInstance(id); }
    void RegisterForUpdate() override {
        UiPopulator::RegisterForUpdate();
        if (lateRefresh) UiPopulator::RegisterForUpdate(UpdateType::LateUpdate);
    }
    // Mirrors RegisterForUpdate, and must test the same flag. lateRefresh has to keep its value
    // between the two calls, or the late registration would be left behind or removed without
    // having been made.
    void UnregisterForUpdate() override {
        UiPopulator::UnregisterForUpdate();
        if (lateRefresh) UiPopulator::UnregisterForUpdate(UpdateType::LateUpdate);
    }

    /// Reports also when it may change nothing.
    void RefreshTransform(bool allowChanges);

    bool ignoreMovement = false;

private:
    void ScaleByDistance(const Engine::Camera& camera);

    // Goes through the virtual getters, so the node receives screen values whatever the object is:
    // the 3D kind converts its position through the camera, for instance.
    void Report(bool enabled) {
        if (UsesPosition())
            data->RegisterInstance(id, enabled, CurrentScreenPosition(), CurrentScreenRectangle(), CurrentRotation());
    }

    bool ignoreRotation = false;
    std::string id;
    Curve scaleCurve;
    bool lateRefresh = true;
    Vector3Value screenPosition;
    FloatValue rotation;
};

/// For an object of the world, seen through a camera.
class Ui3dTransformPopulator : public UiBaseTransformPopulator {
public:
    static void Describe(Reflect<Ui3dTransformPopulator>& type) {
        type.Field("ui3dCamera", &Ui3dTransformPopulator::ui3dCamera).Expected();
    }

    using UiBaseTransformPopulator::RefreshTransform;

    // The base's default is a world position. The node's value is a screen position, so the
    // fallback has to be converted into the same space.
    Vector3 DefaultScreenPosition() const override { return CurrentScreenPosition(); }
    Vector3 CurrentScreenPosition() const override {
        return ui3dCamera->WorldToScreenPoint(UiBaseTransformPopulator::CurrentScreenPosition());
    }
    // The counterpart of CurrentScreenPosition: callers work in screen space on both sides, and
    // the base stores the world position.
    void SetCurrentScreenPosition(Vector3 position) override {
        UiBaseTransformPopulator::SetCurrentScreenPosition(ui3dCamera->ScreenToWorldPoint(position));
    }
    // An object of the world has no rectangle here. An empty one is reported, and one that is set
    // has no effect.
    Rect CurrentScreenRectangle() const override { return {}; }
    void SetCurrentScreenRectangle(Rect) override {}
    void RefreshTransform() override { RefreshTransform(true); }

private:
    // The camera is tested first, because Initialise already converts the object's position
    // through it.
    bool Setup() override { return ui3dCamera && UiBaseTransformPopulator::Setup(); }

    Ref<Engine::Camera> ui3dCamera;
};

// For an element on a canvas. Besides position and rotation it follows the node's rectangle, with
// the element's own rectangle as the fallback.
class UiTransformPopulator : public UiBaseTransformPopulator {
public:
    static void Describe(Reflect<UiTransformPopulator>& type);

    using UiBaseTransformPopulator::RefreshTransform;

    void OnAfterLoad() override { RequireOwn<RectTransform>(); }

    // Brings pending layout up to date before reading, or a position from before the layout would
    // become the default. OnAnimate comes through here as well, so the update of the canvases is
    // paid for there too, not just at the start.
    Vector3 DefaultScreenPosition() const override {
        Engine::Canvas::UpdateAll();
        return CurrentScreenPosition();
    }
    Vector3 CurrentScreenPosition() const override;
    void SetCurrentScreenPosition(Vector3 position) override;
    Rect CurrentScreenRectangle() const override;
    void SetCurrentScreenRectangle(Rect rectangle) override;
    void RefreshTransform() override;
    /// In the element's own space, not the screen's.
    virtual Rect DefaultScreenRectangle() const;

private:
    bool Setup() override { return GetComponent<RectTransform>() && UiBaseTransformPopulator::Setup(); }
    // The base goes first: its call of DefaultScreenPosition updates the canvases, so the
    // rectangle read afterwards is the laid-out one. OnAnimate relies on the same order.
    void Initialise() override {
        UiBaseTransformPopulator::Initialise();
        screenRectangle = {data->screenRectangle, DefaultScreenRectangle()};
    }
    void OnAnimate() override {
        UiBaseTransformPopulator::OnAnimate();
        screenRectangle.UpdateDefault(DefaultScreenRectangle());
    }

    bool moveRectangle = false;
    Ref<Engine::Canvas> canvas;
    bool forceUpdateCanvases = false;
    RectangleValue screenRectangle;
};

/// Stretches the element over its parent, less the node's insets.
class UiTransformInsetPopulator : public UiPopulatorOf<UiDataStorageNodeTransformInset> {
public:
    static void Describe(Reflect<UiTransformInsetPopulator>& type) { DescribeNode(type, "transformInsetData"); }

    void OnAfterLoad() override { RequireOwn<RectTransform>(); }
    void Refresh() override;

private:
    void ResetAnchors();
    void Initialise() override;

    TransformInsetValue inset;
};

// Has an instance in the node under `id`. With unregisterWhenDisabled set, disabling the element
// takes it out and enabling it puts it back; otherwise it stays in while the element is disabled.
class UiRectTransformPopulator : public UiPopulatorOf<UiDataStorageNodeRectTransform> {
public:
    static void Describe(Reflect<UiRectTransformPopulator>& type);

    void OnAfterLoad() override { RequireOwn<RectTransform>(); }
    void Refresh() override {}
    // Makes up for the Shutdown that OnDisable ran, once the base is enabled again.
    void OnEnable() override {
        UiPopulatorOf::OnEnable();
        if (WasSetup() && unregisterWhenDisabled) Initialise();
    }
    // The reverse order of OnEnable: the instance is taken out before the base is disabled.
    void OnDisable() override {
        if (WasSetup() && unregisterWhenDisabled) Shutdown();
        UiPopulatorOf::OnDisable();
    }

private:
    // Without an id there is no key to register under, so set-up is refused before the node is
    // dealt with.
    bool Setup() override { return !id.empty() && UiPopulatorOf::Setup(); }
    void Initialise() override;
    void Shutdown() override { data->UnregisterInstance(id); }
    bool UseObservers() const override { return true; }

    std::string id;
    bool unregisterWhenDisabled = false;
};

class UiRectTransformFollowerPopulator
    : public UiComponentPopulator<UiDataStorageNodeRectTransformFollower, RectTransformFollower> {
public:
    static void Describe(Reflect<UiRectTransformFollowerPopulator>& type) {
        DescribeParts(type, "followerData", "follower");
    }

    // The rectangle is read only when the node has one. Without one the follower is switched off
    // and keeps the last rectangle it was given.
    void Refresh() override {
        target->SetEnabled(data->HasRectangle());
        if (data->HasRectangle()) target->rectangle = data->Rectangle();
    }
};

/// Puts the object where the node says, and tells the node when the layout has put it elsewhere.
template <class TNode>
class UiPositionPopulatorOf : public UiPopulatorOf<TNode> {
public:
    void Refresh() override { this->GetTransform().SetPosition(screenPosition.Value()); }
    void OnRectSizeChanged() override {
        // The first layout may come before the start, and must not overwrite the position that the node already holds.
        if (this->WasSetup()) this->data->screenPosition.SetValue(this->GetTransform().Position());
    }

protected:
    // A position that the node already has wins; otherwise the object's own is written into the
    // node. With an empty node and the object at (40, 10, 0), the node and the fallback both
    // become (40, 10, 0). With the node at (5, 5, 0), that value stays, and Refresh moves the
    // object there. The write comes before the pairing, so value.Value() has something to return.
    void Initialise() override {
        auto& value = this->data->screenPosition;
        value.SetValue(value.ValueOr(this->GetTransform().Position()));
        screenPosition = {value, value.Value()};
    }
    bool UseObservers() const override { return true; }
    void RegisterObservers() override { this->RegisterForObservation(screenPosition); }
    void UnregisterObservers() override { this->UnregisterForObservation(screenPosition); }

private:
    UiPopulator::Vector3Value screenPosition;
};

class UiScreenPositionPopulator : public UiPositionPopulatorOf<UiDataStorageNodeScreenPosition> {
public:
    static void Describe(Reflect<UiScreenPositionPopulator>& type) { DescribeNode(type, "screenPositionData"); }
};

// Adds a rotation to the shared handling of the position. The position alone is written back to
// the node when the layout changes.
class UiScreenPositionAndRotationPopulator : public UiPositionPopulatorOf<UiDataStorageNodeScreenPositionAndRotation> {
public:
    static void Describe(Reflect<UiScreenPositionAndRotationPopulator>& type) {
        DescribeNode(type, "screenPositionAndRotationData");
    }

    // Sets all three angles: x and y become 0, whereas
    // UiBaseTransformPopulator::SetCurrentRotation keeps them.
    void Refresh() override {
        UiPositionPopulatorOf::Refresh();
        GetTransform().SetEulerAngles({0, 0, rotation.Value()});
    }

private:
    void Initialise() override;
    // Both values are observed, since the rotation may change while the position stands still.
    // UnregisterObservers has to release the same two.
    void RegisterObservers() override {
        UiPositionPopulatorOf::RegisterObservers();
        RegisterForObservation(rotation);
    }
    void UnregisterObservers() override {
        UnregisterForObservation(rotation);
        UiPositionPopulatorOf::UnregisterObservers();
    }

    FloatValue rotation;
};

/// Reports the element's rectangle when it starts, and each time it is enabled.
class UiScreenRectanglePopulator : public UiPopulatorOf<UiDataStorageNodeScreenRectangle> {
public:
    static void Describe(Reflect<UiScreenRectanglePopulator>& type) {
        DescribeNode(type, "screenRectangleData");
        type.Field("canvas", &UiScreenRectanglePopulator::canvas);
    }

    void OnAfterLoad() override { RequireOwn<RectTransform>(); }
    void Refresh() override;

private:
    bool UseObservers() const override { return true; }

    Ref<Engine::Canvas> canvas;
};

}
