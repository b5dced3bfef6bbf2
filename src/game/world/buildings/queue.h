#pragma once

#include <unordered_map>
#include <unordered_set>

#include "base/json.h"
#include "game/world/buildings/progress_meter.h"
#include "game/world/navigation/navigation_target.h"

namespace Game {

/// A line of characters, with its head at the object and its tail along the forward axis or a path. The head is let go
/// once it has waited and every wait-done test agrees. The component is enabled only while someone is in it or coming.
class Queue : public Engine::Component {
public:
    /// May replace the character, for the steps that follow the tests.
    using WaitDoneDelegate = std::function<bool(Queue&, Ref<Character>&)>;

    static constexpr const char* charactersKey = "Characters";
    static constexpr float ingressTime = 0.5f;

    static void Describe(Reflect<Queue>& type);
    /// How many characters a record of a queue or an activity holds.
    static int PeopleInActivityAtStart(const Json& inputData);
    static Json RecordsOf(const std::vector<Ref<Character>>& characters);

    Event<Queue&, Character&> QueueJoined;
    /// The queue was full when the character came near.
    Event<Queue&, Character&> QueueNotJoined;
    Event<Building&, Queue&, Character&> FinishedWaiting;

    /// Told after the events above, of its own character alone: a crowd on its way to a full queue would otherwise
    /// each hear about every one of the others being turned away. Whatever implements it derives from `Tracked`.
    class Waiter {
    public:
        virtual void OnJoined(Queue& queue, Character& character) = 0;
        virtual void OnNotJoined(Queue& queue, Character& character) = 0;
        virtual void OnFinishedWaiting(Building& building, Queue& queue, Character& character) = 0;

    protected:
        ~Waiter() = default;
    };
    /// The one waiter of the character, in place of any before it.
    void AddWaiter(const Character& character, Waiter& waiter);
    /// Only if it is still the character's. A character that is gone is ignored.
    void RemoveWaiter(const Character* character, const Waiter& waiter);

    void OnWake() override { SetEnabled(false); }
    void OnLateFrame() override;

    virtual void SetUp(Building& myBuilding, BuildingsController& buildingsController);
    /// Every test is asked, in order, and all must agree.
    const std::vector<WaitDoneDelegate>& OnWaitDone() const { return invocationList; }
    void SetOnWaitDone(std::vector<WaitDoneDelegate> value) { invocationList = std::move(value); }
    void AddWaitDoneDelegate(WaitDoneDelegate test) { invocationList.push_back(std::move(test)); }
    void Reset();
    void Pause(bool pause) { paused = pause; }

    /// Sends the character to the tail; it joins when it comes near.
    virtual void Enqueue(Character& character);
    /// The join, once the character has come near.
    void EnqueueInternal(Character& character);
    virtual void Dequeue();
    virtual void RemoveCharacterFromQueue(const Character& character);
    /// Those still walking first, then the queue from its head.
    std::vector<Ref<Character>> ForceRemove();
    const Ref<Character>& Peek() const { return characters.at(0); }
    /// Sends the character at `idx` to its place again, without a step.
    void BringCharacterHere(size_t idx) const;
    virtual void PrecachePositions();
    virtual void UpdatePositions();
    /// A pooled meter shown again, or a new one.
    Ref<ProgressMeter> GetProgressMeter();

    virtual int Size() const { return numSpaces; }
    virtual void SetSize(int value);
    int Spaces() const { return numSpaces - static_cast<int>(characters.size()); }
    int PotentialSpaces() const { return Spaces() - static_cast<int>(tmpCharacters.size()); }
    bool HasSpace() const { return Spaces() > 0; }
    bool IsEmpty() const { return characters.empty(); }
    /// Whether nobody who has joined is within the queue's length of their place.
    bool NobodyInRange() const;
    float WaitTime() const { return waitTime; }
    void SetWaitTime(float value) { waitTime = value; }
    float OfflineInterval() const { return waitTime + ingressTime; }

    virtual Vector3 GetPosition(int queueIndex) const { return slots.at(queueIndex).target.position; }
    virtual Quaternion GetRotation(int queueIndex) const { return slots.at(queueIndex).target.rotation; }
    /// The tail, wherever the character comes from.
    const NavigationTarget& GetEntryPosition(const Vector3& /*from*/ = {}) const {
        return slots.at(slots.size() - 1).target;
    }
    const NavigationTarget& GetNavigationTarget() const { return navigationTarget; }
    const Ref<Building>& GetBuilding() const { return building; }
    void SetBuilding(const Ref<Building>& value) { building = value; }
    void SetNavigationTarget(const NavigationTarget& value) { navigationTarget = value; }
    const Ref<Activity>& LinkedActivity() const { return linkedActivity; }
    /// Gives a queue without a path a short straight one.
    void SetPath();

    const std::string& QueueIDKey() const { return Name(); }
    Json GetSaveData() const;
    virtual void AddSaveData(Json& saveData) const { saveData.Set(charactersKey, RecordsOf(characters)); }
    /// This kind starts empty whatever was saved.
    virtual void Load(const Json&) {}

protected:
    /// One place of the line.
    struct CharacterSlot {
        NavigationTarget target;
    };

    bool IsDeserted() const { return characters.empty() && tmpCharacters.empty(); }

    /// The places, head first.
    std::vector<CharacterSlot> slots;

private:
    void RestartSecondaryUpdate();
    void UpdateHead();
    void ReleaseHead();
    /// Those destroyed while they queued: a graph may send a character away, or its building may be reset.
    void DropDestroyed();
    void AdmitWalkers();
    Ref<Waiter> WaiterOf(const Character& character) const;
    bool IsWalkingHere(const Character& character) const;
    /// `place` is where it is thought to be in `tmpCharacters`, looked at first.
    void StopWalkingHere(const Character& character, size_t place = 0);

    bool showProgressRing = false;
    float waitTime = 1;
    int numSpaces = 100;
    float spacing = 1.5f;
    Ref<Engine::BezierPath> path;
    Ref<Activity> linkedActivity;

    Ref<Building> building;
    Ref<BuildingsController> buildingsController;
    NavigationTarget navigationTarget;
    std::vector<Ref<Character>> characters;
    /// Those on their way, who have not joined yet.
    std::vector<Ref<Character>> tmpCharacters;
    /// The same, by the lives that their handles keep, so that a crowd setting off for the queue together is not
    /// searched once for each of its members.
    std::unordered_set<const void*> walkerLives;
    std::vector<WaitDoneDelegate> invocationList;
    /// Entries are emptied, not erased, so that a character coming back costs nothing; now and then the empty ones go.
    std::unordered_map<const Character*, Ref<Waiter>> waiters;
    size_t waitersKept = 0;
    ProgressMeters meters;
    Quaternion entryRotation;
    float time = 0;
    float updateTime = 0;
    float targetUpdateTime = 0;
    bool executeSecondaryUpdate = false;
    bool progressRingCreated = false;
    bool paused = false;
};

/// A loose crowd round the object: each new group of arrivals gets new places, and keeps them.
class QueueWithRandomPositions : public Queue {
public:
    static void Describe(Reflect<QueueWithRandomPositions>& type);

    void Enqueue(Character& character) override;
    void PrecachePositions() override;
    /// The others keep their places when the head leaves.
    void UpdatePositions() override {}

private:
    float randomRadius = 4;
};

}
