/*
 * Runs one station's session from the first character engaged to the moment it is free again.
 * CharacterEngaged fills slots and enables the component, OnFrame waits until a busy station has
 * its characters in position, and StartActivity then hands over to them. Time grows only after a
 * graph has started the timer, and EndActivity pays, releases the characters and schedules
 * BecomeAvailable. A character's index in currentCharacters is its slot and picks its graph, so
 * the order of that list matters.
 */
#include "game/world/buildings/activity.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/world/actions/action_data_graph.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/buildings/queue.h"
#include "game/world/characters/character.h"

namespace Game {
namespace {

constexpr float restSeconds = 3;

}

REGISTER_TYPE(Game::Activity);

void Activity::GameObjectReference::Describe(Reflect<GameObjectReference>& type) {
    type.Field("id", &GameObjectReference::id);
    type.Field("gameObject", &GameObjectReference::gameObject).Required();
}

void Activity::Describe(Reflect<Activity>& type) {
    type.Field("actionGraphs", &Activity::actionGraphs);
    type.Field("activityDuration", &Activity::activityDuration);
    type.Field("endless", &Activity::endless);
    type.Field("RequiresAllCharacters", &Activity::requiresAllCharacters);
    type.Field("showProgressRing", &Activity::showProgressRing);
    type.Field("startPoint", &Activity::startPoint).Required();
    type.Field("mountPoint", &Activity::mountPoint);
    type.Field("overrideController", &Activity::overrideController);
    type.Field("activityAnimator", &Activity::activityAnimator);
    type.Field("waypoints", &Activity::waypoints);
    type.Field("gameObjects", &Activity::gameObjects);
}

void Activity::Setup(Building& owner) {
    // The component stays off until CharacterEngaged turns it on, so an idle station has no frame
    // work.
    SetEnabled(false);
    building = owner;
    currentDuration = activityDuration;
    activityNavigationTarget = NavigationTarget(*startPoint);
    localCounters.Clear();
    customLocations = CustomLocations(waypoints);
}

void Activity::Reset() {
    SetEnabled(false);
    currentCharacters.clear();
    currentTime = 0;
    started = false;
    SetBusy(false);
    meters.ReleaseAll();
    // The search includes inactive characters, so those hidden below the station are destroyed
    // too.
    for (const Ref<Character>& character : GetComponentsInChildren<Character>(true)) {
        Engine::Destroy(character->GetGameObject());
    }
}

NavigationTarget Activity::CharacterEngaged(Character& character) {
    if (activityAnimator) activityAnimator->SetFloat("speed_multiplier", SpeedMultiplier());
    SetEnabled(true);
    // A further character joining also puts the session back to not started at time zero, so
    // OnFrame checks the positions of all of them again.
    started = false;
    currentTime = 0;
    currentCharacters.emplace_back(character);

    // A solo station does not look at the queues. For the others, a building without queues counts
    // as nobody coming.
    const bool nobodyIsComing =
        IsSolo() || std::ranges::all_of(building->Queues(), [](const auto& queue) { return queue->NobodyInRange(); });
    const bool isFull = std::ssize(currentCharacters) == NumberOfCharactersRequired() || actionGraphs.empty();
    // With two graphs and one character, 1 == 2 is false, so the station is not full. It still
    // closes if requiresAllCharacters is off and no queue has anyone in range, and then starts
    // with one; otherwise it stays open for the second. A station without graphs is full at once.
    SetBusy(isFull || (nobodyIsComing && !requiresAllCharacters));

    if (showProgressRing) {
        meters.Attach(character, *building->GetBuildingsController());
        if (!Busy()) meters.ToggleWaitingObjects(true);
    }

    // A sphere collider on the start point spreads arrivals over its radius; without one,
    // everybody gets the same target prepared in Setup.
    const auto area = startPoint->GetComponent<Engine::SphereCollider>();
    return area ? NavigationTarget(RandomPointAround(startPoint->Position(), area->Radius()), {})
                : activityNavigationTarget;
}

bool Activity::HasEngaged(const Character& character) const {
    return std::count(currentCharacters.begin(), currentCharacters.end(), &character);
}

Ref<ActionDataGraph> Activity::GetActions(const Character& character) const {
    // The search compares identity, and a character who is not engaged gives the list's size as
    // slot, which the first test below rejects. The second of two characters has slot 1 and so
    // needs a graph at index 1.
    const size_t slot =
        std::find(currentCharacters.begin(), currentCharacters.end(), &character) - currentCharacters.begin();
    if (slot < currentCharacters.size() && slot < actionGraphs.size() && actionGraphs[slot]) return actionGraphs[slot];
    throw InvalidOperationError("No Action Graph for activity " + ParentName() + ", at building " +
                                EnumName(building->GetAreaId()));
}

void Activity::EnableActivityExternal() {
    ActivityEnabled(*this);
    if (activityAnimator) activityAnimator->SetBool("on", true);
    StartActivityTimer();
}

void Activity::OnFrame() {
    if (building && started) {
        // Time added in one frame is tested in the next, before the pause flag is looked at. An
        // endless station never ends by this path.
        if (!endless && timerStarted && currentTime >= ActivityDuration()) {
            EndActivity(std::nullopt, true);
        } else if (!paused) {
            UpdateActivity();
        }
    } else if (building && Busy() && !paused) {
        const auto isInPlace = [](const Ref<Character>& character) { return character && character->InPosition(); };
        // Starting needs Busy as well, so a station still open for more characters waits even when
        // those present are in position.
        if (std::ranges::all_of(currentCharacters, isInPlace)) StartActivity();
    }

    // This runs after the session logic, so characters who vanished in this frame are dropped now,
    // and a station left with nobody is freed at once without the rest period.
    std::erase_if(currentCharacters, [this](const Ref<Character>& character) { return HasDeparted(character); });
    if (currentCharacters.empty()) BecomeAvailable();
}

void Activity::StartActivity() {
    localCounters.Clear();
    for (const Ref<Character>& character : currentCharacters) {
        character->SetAnimationSpeedMultiplier(SpeedMultiplier());
        character->SetActivityOverrideAnimator(overrideController);
        character->StartActivity(*this);
        started = true;
        timerStarted = false;
    }
    ActivityStarted(*this);
    building->ActivityStarted();
    meters.ToggleWaitingObjects(false);
}

void Activity::UpdateActivity() {
    // The meter gets the fraction done: 5 seconds of 20 show as 0.25. It is shown before the timer
    // check, so it appears at its current value while the timer still waits.
    meters.Show(currentTime / ActivityDuration());
    if (!timerStarted) return;
    // A building that overrides the duration counts plain seconds; otherwise the combined speedup
    // makes the time pass faster or slower.
    const float rate =
        building->IsOverridingDuration() ? 1 : building->GetBuildingsController()->CombinedSpeedupMultipler();
    currentTime += Engine::Time::Delta() * rate;
}

void Activity::EndActivity(const std::optional<std::string>& upgradeId, bool processProduct) {
    // Payment goes through the game manager, which Initialised checks, so without one the session
    // still ends but nobody is paid.
    if (building->Initialised() && processProduct) {
        for (const Ref<Character>& character : currentCharacters) building->PayFor(*character, upgradeId);
    }
    if (activityAnimator) activityAnimator->SetBool("on", false);
    meters.ReleaseAll();

    // Disabling stops OnFrame, so the elapsed time cannot end this session a second time during
    // the rest.
    SetEnabled(false);
    for (const Ref<Character>& character : currentCharacters) {
        character->FinishedActivity(*building, *this);
        character->SetActivityOverrideAnimator(nullptr);
        character->SetAnimationSpeedMultiplier(1);
    }
    ActivityEnded(*this);
    building->ActivityEnded();
    // Until this call the station stays busy and its characters stay listed, which keeps newcomers
    // out during the rest.
    CallLater(restSeconds, [this] { BecomeAvailable(); });
}

void Activity::RefreshSpeedMultiplier() {
    for (const Ref<Character>& character : currentCharacters) {
        // An engaged character may have been destroyed since OnFrame last cleared the list, hence
        // the test.
        if (character) character->SetAnimationSpeedMultiplier(SpeedMultiplier());
    }
}

float Activity::ActivityDuration() const { return building->DurationMultiplier() * currentDuration; }

float Activity::SpeedMultiplier() const {
    // The authored duration is set against the one in force, so animations fit the shortened or
    // lengthened time. With 20 authored and in force, a building multiplier of 0.5 and a speedup
    // of 2, this is 20 / 10 * 2 = 4.
    return activityDuration / ActivityDuration() * building->GetBuildingsController()->CombinedSpeedupMultipler();
}

Ref<GameObject> Activity::GetGameObjectById(const std::string& id) const {
    const auto found = std::ranges::find(gameObjects, id, &GameObjectReference::id);
    if (found != gameObjects.end()) return found->gameObject;
    throw NullReferenceError("The activity " + Name() + " of " + building->Name() + " has no reference to the '" + id +
                             "' game object");
}

Ref<ProgressMeter> Activity::GetProgressMeter() { return meters.GetProgressMeter(*building->GetBuildingsController()); }

std::string Activity::GetIconName() const {
    // A name without a space or underscore stays whole, because find then returns npos and substr
    // takes everything.
    const std::string word = Name().substr(0, Name().find(' '));
    return word.substr(0, word.find('_'));
}

Json Activity::GetSaveData() const {
    Json saveData = Json::Object();
    AddSaveData(saveData);
    return saveData;
}

void Activity::AddSaveData(Json& outputData) const {
    // Only a station with all its slots filled records its characters. Otherwise the key is taken
    // out, so that data passed in does not keep an older list.
    if (std::ssize(currentCharacters) == NumberOfCharactersRequired()) {
        outputData.Set(charactersKey, Queue::RecordsOf(currentCharacters));
    } else {
        outputData.Take(charactersKey);
    }
}

void Activity::BecomeAvailable() {
    SetBusy(false);
    // The hook runs while the characters are still listed, but the station no longer counts as
    // busy.
    OnBecomeAvailable();
    currentCharacters.clear();
    // Left running by characters who have departed, the timer would end an empty session and later free a busy one.
    if (Enabled()) {
        SetEnabled(false);
        meters.ReleaseAll();
    }
}

bool Activity::HasDeparted(const Ref<Character>& character) const {
    if (!character) return true;
    const GameObject& object = character->GetGameObject();
    // Being inactive alone is not departing: a hidden character still belongs here while it sits
    // below this station or below the characters' root. If there is no such root, only the station
    // counts.
    if (object.ActiveInScene()) return false;
    const Ref<Transform> root = Character::CharactersRoot();
    return !object.IsChildOf(GetGameObject()) && !(root && object.IsChildOf(root->GetGameObject()));
}

}
