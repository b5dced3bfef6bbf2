/*
 * Takes characters through a line in two stages: Enqueue lists a character among the walkers in
 * tmpCharacters and sends it to the tail, and AdmitWalkers later moves it into characters or turns
 * it away. OnLateFrame drives this: it drops destroyed characters, times the head every frame, and
 * at short random intervals re-sends stragglers and admits walkers. ReleaseHead lets the head go
 * and tells the listeners, then the character's waiter. The places in slots must be filled before
 * anyone is sent to one, since reading a missing place throws; the random variant refills them
 * itself for each new group.
 */
#include "game/world/buildings/queue.h"

#include "base/reflection.h"
#include "engine/camera/bezier_path.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/time.h"
#include "game/world/buildings/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"

namespace Game {
namespace {

// Squared, so the limit it is compared with must be squared too.
float DistanceSquared(Vector3 from, Vector3 to) { return glm::dot(to - from, to - from); }

}

REGISTER_TYPE(Game::Queue);
REGISTER_TYPE(Game::QueueWithRandomPositions);

void Queue::Describe(Reflect<Queue>& type) {
    type.Field("showProgressRing", &Queue::showProgressRing);
    type.Field("waitTime", &Queue::waitTime);
    type.Field("numSpaces", &Queue::numSpaces);
    type.Field("spacing", &Queue::spacing);
    type.Field("path", &Queue::path);
    type.Field("linkedActivity", &Queue::linkedActivity);
}

// A record without the key counts as nobody, not as an error.
int Queue::PeopleInActivityAtStart(const Json& inputData) {
    const Json* records = inputData.Find(charactersKey);
    return records ? static_cast<int>(records->Items().size()) : 0;
}

Json Queue::RecordsOf(const std::vector<Ref<Character>>& characters) {
    Json records = Json::List();
    for (const Ref<Character>& character : characters) character->AddSaveData(records.Add(Json::Object()));
    return records;
}

void Queue::SetUp(Building& myBuilding, BuildingsController& controller) {
    // A building given earlier through SetBuilding is kept.
    if (!building) building = myBuilding;
    buildingsController = controller;
    navigationTarget = NavigationTarget(GetTransform());
    if (navigationTarget.isOnNavmesh) GetTransform().SetPosition(navigationTarget.position);
    // Content may ask for less, but a wait of 0.2 becomes 1 here. SetWaitTime has no such floor.
    waitTime = std::max(waitTime, 1.0f);
}

// Forgets everyone without telling listeners or waiters. The places and the waiters themselves
// stay.
void Queue::Reset() {
    time = 0;
    SetEnabled(false);
    characters.clear();
    tmpCharacters.clear();
    walkerLives.clear();
    meters.ReleaseAll();
}

bool Queue::IsWalkingHere(const Character& character) const {
    return walkerLives.contains(Base::Detail::LifeOf(&character));
}

// The caller's guess at the place saves a search. It is checked first, because listeners may have
// changed the list since, and a wrong guess falls back to searching the whole list.
void Queue::StopWalkingHere(const Character& character, size_t place) {
    if (!walkerLives.erase(Base::Detail::LifeOf(&character))) return;
    if (place < tmpCharacters.size() && tmpCharacters[place] == &character) {
        tmpCharacters.erase(tmpCharacters.begin() + static_cast<ptrdiff_t>(place));
    } else {
        std::erase(tmpCharacters, &character);
    }
}

void Queue::Enqueue(Character& character) {
    // A second call for a character already on its way changes nothing, so it can't be listed
    // twice.
    if (IsWalkingHere(character)) return;
    tmpCharacters.emplace_back(character);
    // The key comes from the handle, because DropDestroyed has only the handle left when it must
    // erase the same key.
    walkerLives.insert(tmpCharacters.back().GetWatch().Get());
    character.SetDestination(GetEntryPosition(), entryRotation);
    SetEnabled(true);
}

// Doesn't check for space itself: with no slot left for the newcomer, BringCharacterHere throws
// after the character has been added. AdmitWalkers asks HasSpace first.
void Queue::EnqueueInternal(Character& character) {
    if (characters.empty()) {
        // Time left over from an earlier head must not count for this one.
        time = 0;
        RestartSecondaryUpdate();
        SetEnabled(true);
    }
    characters.emplace_back(character);
    BringCharacterHere(characters.size() - 1);
}

void Queue::Dequeue() {
    if (characters.empty()) throw InvalidOperationError("The queue '" + Name() + "' is empty");
    characters.erase(characters.begin());
    if (IsDeserted()) SetEnabled(false);
    meters.ReleaseAll();
    progressRingCreated = false;
    // When the linked activity takes several characters, the rest of the line stays where it
    // stands instead of stepping up after each departure.
    if (!linkedActivity || linkedActivity->NumberOfCharactersRequired() == 1) UpdatePositions();
}

void Queue::RemoveCharacterFromQueue(const Character& character) {
    std::erase(characters, &character);
    StopWalkingHere(character);
    if (IsDeserted()) SetEnabled(false);
}

std::vector<Ref<Character>> Queue::ForceRemove() {
    // The walkers are taken out first, so that the last Dequeue finds the queue deserted and
    // disables it. With A walking and B and C in line, the result is A, B, C.
    std::vector<Ref<Character>> removed = std::exchange(tmpCharacters, {});
    walkerLives.clear();
    for (; !IsEmpty(); Dequeue()) removed.push_back(Peek());
    return removed;
}

void Queue::SetSize(int value) {
    numSpaces = value;
    PrecachePositions();
}

// True for an empty queue. With the default spacing of 1.5 and 100 spaces, "in range" means within
// 150 units of one's own place.
bool Queue::NobodyInRange() const {
    for (int place = 0; place < std::ssize(characters); ++place) {
        if (characters[place]->DistanceTo(GetPosition(place)) <= spacing * Size()) return false;
    }
    return true;
}

void Queue::SetPath() {
    if (path) return;
    path = GetGameObject().AddComponent<Engine::BezierPath>();
    path->SetWaypoints({{Vector3(), Direction::forward}, {Direction::forward * 2.5f, Direction::forward}});
}

Json Queue::GetSaveData() const {
    Json saveData = Json::Object();
    AddSaveData(saveData);
    return saveData;
}

void Queue::PrecachePositions() {
    // Only a change in the number of places causes new ones to be worked out; moving the object or
    // altering the spacing does not.
    if (std::ssize(slots) == numSpaces) return;
    const Transform& head = GetTransform();
    entryRotation = LookRotation(-head.Forward());
    slots.clear();
    for (int place = 0; place < numSpaces; ++place) {
        const float distance = spacing * place;
        if (!path) {
            slots.push_back({NavigationTarget(head.Position() + head.Forward() * distance, entryRotation)});
            continue;
        }
        // Places beyond the end of the path go on in a straight line from it. With a spacing of
        // 1.5 and a path 2.5 long, place 2 is at distance 3: 2.5 along the path and 0.5 past its
        // end. The half turn makes characters face the head.
        const float onPath = std::min(distance, path->Length());
        const Quaternion along = path->OrientationAtDistance(onPath);
        slots.push_back(
            {NavigationTarget(path->PositionAtDistance(onPath) + along * Direction::forward * (distance - onPath),
                              along * FromEuler({0, 180, 0}))});
    }
}

void Queue::UpdatePositions() {
    for (size_t place = 0; place < characters.size(); ++place) {
        characters[place]->StepToDestination(slots.at(place).target);
    }
}

void Queue::BringCharacterHere(size_t idx) const { characters.at(idx)->SetDestination(slots.at(idx).target); }

Ref<ProgressMeter> Queue::GetProgressMeter() { return meters.GetProgressMeter(*buildingsController); }

// At random intervals, so that the queues' slower checks fall in different frames.
void Queue::RestartSecondaryUpdate() {
    updateTime = 0;
    targetUpdateTime = Engine::GetRandom().Range(0.2f, 0.3f);
}

void Queue::OnLateFrame() {
    // Must come first, as the steps below use the characters without checking that they still
    // exist.
    DropDestroyed();
    if (IsDeserted()) return SetEnabled(false);

    executeSecondaryUpdate = updateTime >= targetUpdateTime;
    if (executeSecondaryUpdate) {
        RestartSecondaryUpdate();
    } else {
        updateTime += Engine::Time::Delta();
    }

    if (!characters.empty()) UpdateHead();
    if (!executeSecondaryUpdate) return;
    // Someone who has stopped short of their place, for whatever reason, is sent there again.
    for (size_t place = 0; place < characters.size(); ++place) {
        if (!characters[place]->InPosition() && characters[place]->GetAgentHasStopped()) BringCharacterHere(place);
    }
    AdmitWalkers();
}

void Queue::DropDestroyed() {
    std::erase_if(tmpCharacters, [this](const Ref<Character>& walker) {
        if (walker) return false;
        // The handle is empty by now, but its watch still gives the key under which the walker was
        // listed.
        walkerLives.erase(walker.GetWatch().Get());
        return true;
    });
    // Asked before the erase, after which the front would be the next character. A new head starts
    // its wait from zero and gets its own ring.
    const bool headGone = !characters.empty() && !characters.front();
    if (std::erase(characters, nullptr) == 0) return;
    if (headGone) {
        time = 0;
        meters.ReleaseAll();
        progressRingCreated = false;
    }
    if (!linkedActivity || linkedActivity->NumberOfCharactersRequired() == 1) UpdatePositions();
}

void Queue::UpdateHead() {
    const bool isInPlace = Peek()->InPosition();
    if (!showProgressRing || !isInPlace) {
        progressRingCreated = false;
    } else if (!std::exchange(progressRingCreated, true)) {
        meters.Attach(*Peek(), *buildingsController);
    }

    if (paused || !isInPlace) return;
    // Tested before time is added, so a wait of zero never reaches the division below. If the head
    // is refused, time stays as it is and the release is tried again next frame.
    if (time >= waitTime) return ReleaseHead();
    time += Engine::Time::Delta();
    meters.Show(time / waitTime);
}

void Queue::ReleaseHead() {
    Ref<Character> head = Peek();
    bool allAgree = true;
    // `&=` doesn't short-circuit: later tests still run after a refusal, and they see any
    // character that an earlier one put in place of the head.
    for (const WaitDoneDelegate& test : invocationList) allAgree &= test(*this, head);
    if (!allAgree) return;

    const Activity* fed = linkedActivity.Get();
    // Holds the head until the whole group is there. If 4 are required, with 2 in line and 1 in
    // the activity, 3 < 4 and nobody leaves; one more arrival lets the head go.
    if (fed && !fed->IsSolo() && fed->RequiresAllCharacters() &&
        std::ssize(characters) + std::ssize(fed->CurrentCharacters()) < fed->NumberOfCharactersRequired()) {
        return;
    }

    // The head leaves before anyone is told, so listeners see the queue without it. The local
    // handle still refers to it.
    Dequeue();
    FinishedWaiting(*building, *this, *head);
    if (const Ref<Waiter> waiter = WaiterOf(*head)) waiter->OnFinishedWaiting(*building, *this, *head);
    time = 0;
    // A building with no activities takes its payment here, at the end of the wait.
    if (building->Activities().empty()) building->PayFor(*head, std::nullopt);
}

void Queue::AdmitWalkers() {
    // Backwards, so that erasing entry i doesn't shift the ones still to be visited.
    for (size_t i = tmpCharacters.size(); i-- > 0;) {
        const Ref<Character> walker = tmpCharacters.at(i);
        // With 3 in line this is slot 3; when the queue is full it is the last slot.
        const NavigationTarget& nextFree = slots.at(std::min(characters.size(), slots.size() - 1)).target;
        const Vector3 at = walker->GetTransform().Position();
        // Twice the spacing, squared: a spacing of 1.5 gives 9, so a walker within 3 units of the
        // tail or of the next free place is near.
        const float nearSquared = 4 * spacing * spacing;
        const bool isNear = DistanceSquared(at, GetEntryPosition().position) <= nearSquared ||
                            DistanceSquared(at, nextFree.position) <= nearSquared;
        if (!isNear) {
            if (walker->GetAgentHasStopped()) walker->SetDestination(GetEntryPosition(), entryRotation);
        } else if (HasSpace()) {
            EnqueueInternal(*walker);
            QueueJoined(*this, *walker);
            if (const Ref<Waiter> waiter = WaiterOf(*walker)) waiter->OnJoined(*this, *walker);
            StopWalkingHere(*walker, i);
        } else {
            // Taken off the list before the news goes out, so that a listener may call Enqueue for
            // it again; while still listed it would be ignored.
            StopWalkingHere(*walker, i);
            QueueNotJoined(*this, *walker);
            if (const Ref<Waiter> waiter = WaiterOf(*walker)) waiter->OnNotJoined(*this, *walker);
        }
    }
}

void Queue::AddWaiter(const Character& character, Waiter& waiter) {
    // Clears out empty entries only once the map has clearly outgrown what the last clearing kept.
    // The first comes at more than 16 entries; if 10 are kept, the next comes at more than 36.
    if (waiters.size() > 2 * waitersKept + 16) {
        std::erase_if(waiters, [](const auto& entry) { return !entry.second; });
        waitersKept = waiters.size();
    }
    waiters[&character] = Ref<Waiter>(&waiter);
}

void Queue::RemoveWaiter(const Character* character, const Waiter& waiter) {
    const auto found = waiters.find(character);
    // The check on the waiter stops an old one from removing its successor.
    if (character && found != waiters.end() && found->second == &waiter) found->second = nullptr;
}

Ref<Queue::Waiter> Queue::WaiterOf(const Character& character) const {
    const auto found = waiters.find(&character);
    return found == waiters.end() ? nullptr : found->second;
}

void QueueWithRandomPositions::Describe(Reflect<QueueWithRandomPositions>& type) {
    type.Field("randomRadius", &QueueWithRandomPositions::randomRadius);
}

void QueueWithRandomPositions::Enqueue(Character& character) {
    // Only an empty queue gets new places, so a latecomer doesn't move those already given.
    if (IsDeserted()) PrecachePositions();
    Queue::Enqueue(character);
}

// Refills the places on each call, even if their number is the same. Distances are drawn evenly
// along the radius, so places crowd towards the centre. Where no navigable point is found near the
// chosen spot, the centre itself is used.
void QueueWithRandomPositions::PrecachePositions() {
    const Vector3 centre = GetTransform().Position();
    slots.clear();
    Random& random = Engine::GetRandom();
    for (int place = 0; place < Size(); ++place) {
        // The bearing first, from the right, and then the distance.
        const Vector3 direction = FromEuler({0, random.Range(0.0f, 360.0f), 0}) * Direction::right;
        const Vector3 around = centre + direction * random.Range(0.0f, randomRadius);
        slots.push_back({NavigationTarget(Engine::Navigation::NearestPoint(around, 15).value_or(centre),
                                          GetTransform().Rotation())});
    }
}

}
