#pragma once

#include "game/world/forward.h"

namespace Engine {
class Image;
}

namespace Game {

/// A ring over a character that shows how far its wait or training has come. It is seen while active and visible.
class ProgressMeter : public Engine::Component {
public:
    static void Describe(Reflect<ProgressMeter>& type);
    /// Shows or hides every ring at once.
    static void ToggleProgressHolder(bool toggle);

    void OnWake() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void OnInitialise(IdleGameManager& manager);
    /// Turns to face the way the camera does.
    void RefreshRotation();

    float Progress() const;
    /// Also makes the meter active.
    void SetProgress(float value);
    void SetParentTransform(const Ref<Transform>& value);
    bool Active() const { return active; }
    void SetActive(bool value);
    bool Visible() const { return visible; }
    void SetVisible(bool value);
    void ToggleWaitingObject(bool toggle);
    float ExtraOffset() const { return extraOffset; }
    void SetExtraOffset(float value) { extraOffset = value; }

private:
    Ref<GameObject> background;
    Ref<Engine::Image> progressImage;
    Ref<GameObject> waitingObject;

    float extraOffset = 0;
    Ref<Transform> parentTransform;
    float height = 0;
    bool active = true;
    bool visible = true;
};

/// Holds every meter, and initialises each as it arrives.
class ProgressMeterParent : public Engine::Component {
public:
    void OnInitialise(IdleGameManager& idleGameManager);
    void OnChildrenChanged() override;

private:
    Ref<IdleGameManager> manager;
    OrderedSet<Ref<ProgressMeter>> progressMeterSet;
    /// Scratch: those that may have gone since the last change.
    OrderedSet<Ref<ProgressMeter>> removedProgressMeterSet;
};

/// The meters of one queue or activity: those in use, and hidden ones kept for the next time.
class ProgressMeters {
public:
    /// Puts an empty meter over the character.
    void Attach(const Character& character, const BuildingsController& controller);
    void Show(float progress) const;
    void ToggleWaitingObjects(bool toggle) const;
    void ReleaseAll();
    /// The first pooled meter, shown again, or a new one from the controller's template. It is not yet in use.
    Ref<ProgressMeter> GetProgressMeter(const BuildingsController& controller);

private:
    std::vector<Ref<ProgressMeter>> progressMeters;
    std::vector<Ref<ProgressMeter>> progressMetersPool;
};

}
