#pragma once

#include "base/json.h"
#include "game/world/buildings/progress_meter.h"
#include "game/world/navigation/navigation_target.h"

namespace Game {

/// A training station. It starts when its characters are all in place, pays for each when its time is up, and is free
/// again three seconds later. The component is enabled only while characters are engaged.
class Activity : public Engine::Component {
public:
    /// An object that graphs can switch on and off.
    struct GameObjectReference {
        static void Describe(Reflect<GameObjectReference>& type);

        std::string id;
        Ref<GameObject> gameObject;
    };

    static constexpr const char* charactersKey = "Characters";

    static void Describe(Reflect<Activity>& type);

    Event<Activity&> ActivityStarted;
    Event<Activity&> ActivityEnabled;
    Event<Activity&> ActivityEnded;

    void OnFrame() override;

    virtual void Setup(Building& owner);
    /// Also destroys the characters below the activity.
    virtual void Reset();
    virtual void Pause(bool pause) { paused = pause; }

    /// Gives the character the next slot, and answers where it should go.
    virtual NavigationTarget CharacterEngaged(Character& character);
    bool HasEngaged(const Character& character) const;
    /// The graph of the character's slot.
    virtual Ref<ActionDataGraph> GetActions(const Character& character) const;
    /// Once every engaged character is in place; the timer waits for a graph.
    virtual void StartActivity();
    /// Time counts only once a graph has called one of these two.
    virtual void StartActivityTimer() { timerStarted = true; }
    virtual void EnableActivityExternal();
    virtual void CancelTimer() { timerStarted = false; }
    virtual void EndActivity(const std::optional<std::string>& upgradeId, bool processProduct);
    virtual void RefreshSpeedMultiplier();
    virtual void OnBecomeAvailable() {}
    /// Each frame of a session that has started and is not paused.
    virtual void UpdateActivity();

    /// Whether it takes no further character.
    virtual bool Busy() const { return busy; }
    virtual void SetBusy(bool value) { busy = value; }
    bool Started() const { return started; }
    bool TimerStarted() const { return timerStarted; }
    float CurrentTime() const { return currentTime; }
    float ActivityDuration() const;
    /// Before the building's multiplier, which the getter includes.
    void SetActivityDuration(float seconds) { currentDuration = seconds; }
    void SetDuration(float seconds) { currentDuration = seconds; }
    /// How fast the animations of the station and its characters run.
    float SpeedMultiplier() const;

    int NumberOfCharactersRequired() const { return static_cast<int>(actionGraphs.size()); }
    bool IsSolo() const { return NumberOfCharactersRequired() == 1; }
    bool RequiresAllCharacters() const { return requiresAllCharacters; }
    /// In the order of their slots.
    const std::vector<Ref<Character>>& CurrentCharacters() const { return currentCharacters; }
    const Ref<Character>& FirstCharacter() const { return currentCharacters.at(0); }

    const Ref<Building>& GetBuilding() const { return building; }
    const Ref<Transform>& StartPoint() const { return startPoint; }
    const Ref<Transform>& MountPoint() const { return mountPoint; }
    Counters& LocalCounters() { return localCounters; }
    Ref<GameObject> GetGameObjectById(const std::string& id) const;
    /// A pooled meter shown again, or a new one.
    Ref<ProgressMeter> GetProgressMeter();
    virtual CustomTarget GetCustomNavigationTarget(const std::string& customLocation, const ActionContext&) const {
        return customLocations.Find(customLocation);
    }
    /// Activities tend to share a name, so this is what tells them apart.
    const std::string& ParentName() const { return GetGameObject().Parent()->Name(); }

    std::string ActivityIDKey() const { return ParentName() + "_" + Name(); }
    /// The first word of the object's name, as far as its first underscore: "Desk_02 (1)" gives "Desk".
    virtual std::string GetIconName() const;
    Json GetSaveData() const;
    virtual void AddSaveData(Json& outputData) const;
    /// This kind starts empty whatever was saved.
    virtual void Load(const Json&) {}

protected:
    NavigationTarget activityNavigationTarget;

private:
    void BecomeAvailable();
    bool HasDeparted(const Ref<Character>& character) const;

    std::vector<Shared<ActionDataGraph>> actionGraphs;
    float activityDuration = 20;
    bool endless = false;
    bool requiresAllCharacters = true;
    bool showProgressRing = true;
    Ref<Transform> startPoint;
    Ref<Transform> mountPoint;
    Shared<Engine::AnimatorController> overrideController;
    Ref<Engine::Animator> activityAnimator;
    std::vector<Waypoint> waypoints;
    std::vector<GameObjectReference> gameObjects;

    Ref<Building> building;
    std::vector<Ref<Character>> currentCharacters;
    CustomLocations customLocations;
    Counters localCounters;
    ProgressMeters meters;
    float currentDuration = 0;
    float currentTime = 0;
    bool busy = false;
    bool started = false;
    bool timerStarted = false;
    bool paused = false;
};

}
