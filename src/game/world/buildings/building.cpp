/*
 * Runs one area of the world: it gathers the queues and activities among its children, shows the
 * upgrade levels reached, matches waiting characters with activities and keeps its record in the
 * save. Setup must come first, since the economy and save calls go through the controller it
 * stores. Capacities, product values and the unlocked state are asked from the game manager when
 * needed and not cached here. A queue whose wait is done asks Queue_OnWaitDone, which relies on
 * GetNextAvailableActivity, and a finished session is paid through PayFor.
 */
#include "game/world/buildings/building.h"

#include <algorithm>

#include "base/parse.h"
#include "base/reflection.h"
#include "base/text.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/text/world_label.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "game/world/actions/action_data_graph.h"
#include "game/world/buildings/activity.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/buildings/signs.h"
#include "game/world/characters/character.h"
#include "template/idle/idle_template_game_manager.h"

namespace Game {
namespace {

template <class T>
bool IsShown(const Ref<T>& component) {
    return component->GetGameObject().ActiveInScene();
}

// Activities that are not active in the scene, such as those of levels not yet reached, do not
// count as free.
bool IsFree(const Ref<Activity>& activity) { return IsShown(activity) && !activity->Busy(); }

}

REGISTER_TYPE(Game::Building);
REGISTER_TYPE(Game::BusStop);
REGISTER_TYPE(Game::GroundKeepersHutBuilding);

void Building::Describe(Reflect<Building>& type) {
    type.Field("areaId", &Building::areaId).Required();
    type.Field("upgradeLevels", &Building::upgradeLevels);
    type.Field("entrance", &Building::entrance).Required();
    type.Field("joinActivityGraph", &Building::joinActivityGraph);
    type.Field("failToJoinActivityGraph", &Building::failToJoinActivityGraph);
    type.Field("finishActivityGraph", &Building::finishActivityGraph);
    type.Field("unlockedParent", &Building::unlockedParent).Required();
    type.Field("lockedParent", &Building::lockedParent);
    type.Field("signText", &Building::signText);
    type.Field("waypoints", &Building::waypoints);
    type.Field("Controller", &Building::controller);
}

void Building::Setup(BuildingsController& owner) {
    buildingsController = owner;
    upgrades = Economy().GetAreaUpgrades(areaId);
    localCounters.Clear();
    for (const Waypoint& waypoint : waypoints) {
        // A missing transform stops the setup here with the waypoint's name, before the custom
        // locations are built from the list.
        if (waypoint.transform) continue;
        throw InvalidOperationError("Custom location " + waypoint.id + " has no transform for building " +
                                    EnumName(areaId));
    }
    customLocations = CustomLocations(waypoints);
    entranceTarget = NavigationTarget(*entrance);
    // A missing or unreadable value becomes 0, the same as after SetStartBuildTime has deleted the
    // key.
    startBuildTime = TryParseLong(owner.GetSaveGameManager()->GetString(GetKey("time"), "0")).value_or(0);
    // The lists include inactive children, so the loops below also set up stations and queues that
    // only a later upgrade will show.
    GatherComponents();
    if (!controller) controller = GetComponent<Engine::Animator>();

    for (const Ref<Activity>& activity : activities) activity->Setup(*this);
    for (const Ref<Queue>& queue : queues) {
        queue->SetUp(*this, owner);
        queue->AddWaitDoneDelegate(Bind(this, &Building::Queue_OnWaitDone));
    }

    // Going through every level finds a missing object now, and not hours later when it is bought.
    for (const UpgradeLevel& upgrade : upgradeLevels) {
        ActivateLevels(upgrade, std::ssize(upgrade.Levels()));
        DeactivateLevels(upgrade);
    }

    RefreshMetadata();
    // The check above leaves all the levels off, so this must follow it to bring back the ones
    // already reached.
    RefreshVisualLevels();
    if (const auto sign = GetComponentInChildren<Sign>(true)) sign->GetGameObject().SetActive(true);
    Economy().LanguageHasChanged.Add(this, &Building::ShowName);
    ShowName();
    Economy().AreaUpgradeHasChangedLevel.Add(this, &Building::GameManager_AreaUpgradeHasChangedLevel);
    SetUpUiCamera();
}

// The upgrade subscription is left: the event passes over the handlers of an owner that has gone.
void Building::OnDestroy() {
    // The guard is needed because Economy goes through the controller and its game manager, and
    // either may be empty here.
    if (Initialised()) Economy().LanguageHasChanged.Remove(this, &Building::ShowName);
}

bool Building::Initialised() const { return buildingsController && buildingsController->GameManager(); }

void Building::RefreshMetadata() {
    // The economy decides whether the area is locked, and buildState only mirrors the answer. A
    // locked area returns early, leaving its queue sizes and its saved flag untouched.
    if (!Economy().GetAreaUnlocked(EnumName(areaId))) {
        buildState = BuildingState::Locked;
        unlockedParent->SetActive(false);
        if (lockedParent) lockedParent->SetActive(true);
        return;
    }
    buildState = BuildingState::Built;
    buildingsController->GetSaveGameManager()->SetBoolean(GetKey("built"), true);
    if (lockedParent) lockedParent->SetActive(false);
    unlockedParent->SetActive(true);
    // The capacity comes as a double and is brought into the range of the queue's size.
    for (const Ref<Queue>& queue : queues) queue->SetSize(Saturate(QueueCapacity()));
}

void Building::RefreshVisualLevels() {
    for (const std::string& upgradeId : upgrades) {
        for (const UpgradeLevel& upgrade : upgradeLevels) {
            // Ids are matched without regard to case, and an upgrade without levels has nothing to
            // show.
            if (!EqualsIgnoringCase(upgrade.UpgradeId(), upgradeId) || upgrade.Levels().empty()) continue;
            // Switching all levels off first gives the same result whatever was shown before. With
            // a visual level of 2 out of three, the levels at index 0 and 1 are then activated.
            DeactivateLevels(upgrade);
            ActivateLevels(upgrade, Economy().GetUpgradeVisualLevel(areaId, upgradeId));
            // Activating levels can change which queues are shown, so the lists are gathered again
            // after each upgrade; activeQueues would otherwise be out of date.
            GatherComponents();
        }
    }
}

// The level passed in is not used, because the visual level is asked from the economy. Only the
// newest level is activated and the earlier ones are left as they are, unlike in
// RefreshVisualLevels, which rebuilds them all.
void Building::SetUpgradeVisualLevel(const std::string& upgradeId, int) {
    for (const UpgradeLevel& upgrade : upgradeLevels) {
        if (!EqualsIgnoringCase(upgrade.UpgradeId(), upgradeId) || upgrade.Levels().empty()) continue;
        const int level = Economy().GetUpgradeVisualLevel(areaId, upgradeId);
        if (level <= 0) continue;
        // A level beyond the list shows the last entry: level 5 with three entries gives min(5, 3)
        // - 1 = 2. Level 0 was skipped above, so the subtraction cannot wrap round.
        const BuildingLevel& newest = upgrade.Levels()[std::min<size_t>(level, upgrade.Levels().size()) - 1];
        return RequireConnected(newest.Activate(true), upgrade, level - 1);
    }
}

void Building::FinishBuilding() {
    buildingsController->GetSaveGameManager()->SetBoolean(GetKey("built"), true);
    buildState = BuildingState::Built;
    // This asks the economy again, so the built state set above lasts only if the area is unlocked
    // there.
    RefreshMetadata();
    buildingsController->OnAreaBuilt(EnumName(areaId));
}

void Building::ResetQueuesAndActivities() {
    // The children are searched afresh instead of using the stored lists, with inactive ones
    // included.
    for (const Ref<Queue>& queue : GetComponentsInChildren<Queue>(true)) queue->Reset();
    for (const Ref<Activity>& activity : GetComponentsInChildren<Activity>(true)) activity->Reset();
}

void Building::JoinBuilding(Character& joiningCharacter) {
    joiningCharacter.InterruptActions(joinActivityGraph, this, nullptr);
}

Ref<Queue> Building::GetAvaliableQueue() {
    Ref<Queue> best;
    for (const Ref<Queue>& queue : queues) {
        // The shown queue with the most spaces wins, and the first one on a tie: spaces of 0, 2
        // and 2 give the second queue. Starting from 0 keeps full queues from being chosen.
        if (IsShown(queue) && queue->Spaces() > (best ? best->Spaces() : 0)) best = queue;
    }
    if (best || activeQueues.empty()) return best;
    // When all the shown queues are full, a random one is still returned, so a result does not
    // promise a free space. It is empty only if no queue is shown.
    return activeQueues[Engine::GetRandom().Range(0, static_cast<int>(activeQueues.size()))];
}

Ref<Activity> Building::GetNextAvailableActivity(const Character& character, const Ref<Queue>& sourceQueue) {
    const Ref<Activity> linked = sourceQueue ? sourceQueue->LinkedActivity() : nullptr;
    const bool prefersLinked = linked && IsShown(linked);
    // The queue's own activity comes before all others and is taken without asking GetCanEngageIn.
    if (prefersLinked && !linked->Busy()) return linked;

    availableActivities.clear();
    for (const Ref<Activity>& activity : activities) {
        if (!IsFree(activity) || !character.GetCanEngageIn(*activity)) continue;
        // A character whose own activity is busy may go elsewhere, but not to a station whose
        // linked queue has people waiting, as that would jump their line. Without a shown linked
        // activity this check is left out.
        const Ref<Queue> itsQueue = prefersLinked ? GetLinkedQueue(*activity) : nullptr;
        if (!itsQueue || itsQueue->IsEmpty()) availableActivities.push_back(activity);
    }
    if (availableActivities.empty()) return nullptr;
    // The choice is random among the candidates, so two calls in a row may give different
    // activities.
    return availableActivities[Engine::GetRandom().Range(0, static_cast<int>(availableActivities.size()))];
}

Ref<Queue> Building::GetLinkedQueue(const Activity& activity) const {
    for (const Ref<Queue>& queue : queues) {
        // Hidden queues are passed over, so an activity whose only queue is hidden counts as
        // having none.
        if (IsShown(queue) && queue->LinkedActivity() == &activity) return queue;
    }
    return nullptr;
}

void Building::AddWaitDoneDelegate(const Queue::WaitDoneDelegate& test) {
    for (const Ref<Queue>& queue : queues) queue->AddWaitDoneDelegate(test);
}

void Building::PayFor(Character& character, const std::optional<std::string>& upgradeId) const {
    // A missing upgrade id is passed on as an empty string.
    Economy().ProcessProduct(areaId, 1, character, 0, upgradeId.value_or(""));
}

void Building::RefreshActivitiesSpeedMultiplier() const {
    for (const Ref<Activity>& activity : activities) {
        if (IsShown(activity)) activity->RefreshSpeedMultiplier();
    }
}

std::string Building::GetLocalisedName() const {
    return Initialised() ? Economy().Localise(EnumName(areaId), "buildings") : "";
}

int Building::TotalActivities() const { return std::ranges::count_if(activities, IsShown<Activity>); }

int Building::AvailableActivities() const { return std::ranges::count_if(activities, IsFree); }

double Building::ActualProcessingCapacity() const {
    int slots = 0;
    for (const Ref<Activity>& activity : activities) {
        if (IsShown(activity)) slots += activity->NumberOfCharactersRequired();
    }
    // Slots are counted, not stations: two shown activities for 1 and 3 characters give 4. With no
    // slots shown, the capacity from the economy stands in.
    return slots > 0 ? slots : ProcessingCapacity();
}

double Building::ProcessingCapacity() const { return Economy().GetAreaCapacity(areaId); }
double Building::ProductValue() const { return Economy().GetAreaProductValue(areaId); }
double Building::ProcessingRate() const { return Economy().GetAreaProcessingRate(areaId); }
double Building::FixedIntervalFrequency() const { return Economy().GetFixedIntervalFrequency(areaId); }
double Building::QueueCapacity() const { return Economy().GetAreaQueueSize(areaId); }
float Building::PercentageOfCompletedUpgrades() const { return Economy().GetAreaUpgradeCompletionPercentage(areaId); }
double Building::HCMultiplier() const { return Economy().GetAreaMultiplier(areaId); }

void Building::SetStartBuildTime(int64_t value) {
    startBuildTime = value;
    SaveGameManager& save = *buildingsController->GetSaveGameManager();
    // Zero or less means no start time, so the key is removed instead of stored, and the next
    // Setup reads 0.
    value <= 0 ? save.DeleteKey(GetKey("time")) : save.SetString(GetKey("time"), std::to_string(value));
    save.Save();
}

void Building::Save() const {
    const auto record = MakeShared<OrderedMap<std::string, Json>>();
    Json& activityData = record->Add(ActivitiesKey, Json::Object());
    Json& queueData = record->Add(QueuesKey, Json::Object());
    for (const Ref<Activity>& activity : activities) {
        // Only activities that have started are recorded, while the queues below are recorded
        // whatever their state.
        if (activity->Started()) activityData.Set(activity->ActivityIDKey(), activity->GetSaveData());
    }
    for (const Ref<Queue>& queue : queues) queueData.Set(queue->QueueIDKey(), queue->GetSaveData());
    // The whole record is replaced, so entries of activities that are no longer started disappear
    // from it.
    buildingsController->GetSaveGameManager()->SetDictionary(DataKey(), record);
}

void Building::Load() {
    const auto record = buildingsController->GetSaveGameManager()->GetDictionary<std::string, Json>(DataKey());
    // Without a record, the activities and queues keep the state that Setup gave them.
    if (!record) return;
    const Json activityData = record->GetOr(ActivitiesKey);
    const Json queueData = record->GetOr(QueuesKey);
    for (const Ref<Activity>& activity : activities) {
        // Entries are matched by key, so an activity without one is not loaded, and an entry whose
        // activity is gone is ignored. Renaming the object or its parent changes the key and loses
        // its entry.
        if (const Json* data = activityData.Find(activity->ActivityIDKey())) activity->Load(*data);
    }
    for (const Ref<Queue>& queue : queues) {
        if (const Json* data = queueData.Find(queue->QueueIDKey())) queue->Load(*data);
    }
}

// Only the saved record goes; the live queues and activities are cleared by
// ResetQueuesAndActivities.
void Building::Reset() const {
    buildingsController->GetSaveGameManager()->DeleteKey(DataKey());
    buildingsController->GetSaveGameManager()->Save();
}

// The result is dereferenced unchecked, so callers that may run without a controller or game
// manager must ask Initialised first, as GetLocalisedName does.
IdleTemplateGameManager& Building::Economy() const { return *buildingsController->GameManager(); }

void Building::GameManager_AreaUpgradeHasChangedLevel(const std::string& upgradeId, AreaId area, int level) {
    // The event covers upgrades of all areas, so those of others are filtered out.
    if (area == areaId) SetUpgradeVisualLevel(upgradeId, level);
}

void Building::GatherComponents() {
    activities = GetComponentsInChildren<Activity>(true);
    queues = GetComponentsInChildren<Queue>(true);
    activeQueues.clear();
    // This is a snapshot of which queues are shown, and it holds only until the next gathering.
    std::ranges::copy_if(queues, std::back_inserter(activeQueues), IsShown<Queue>);
    availableActivities.clear();
    // The list is a scratch buffer for GetNextAvailableActivity; reserving room for all the
    // activities spares it from growing during a search.
    availableActivities.reserve(activities.size());
}

bool Building::Queue_OnWaitDone(Queue& queue, Ref<Character>& character) {
    // With no activity shown there is nothing to wait for, so the answer is yes. Otherwise it is
    // yes only if an activity could be found now; that one is neither returned nor held for the
    // character.
    return TotalActivities() <= 0 || GetNextAvailableActivity(*character, queue);
}

std::string Building::GetKey(const std::string& suffix) const {
    // The world number keeps the same area apart between worlds: in world 2 the suffix "time"
    // gives the area's name followed by "_world2_time".
    return EnumName(areaId) + "_world" + std::to_string(Economy().World()) + "_" + suffix;
}

std::string Building::DataKey() const {
    return "BuildingData_" + std::to_string(Economy().World()) + "_" + EnumName(areaId);
}

void Building::RequireConnected(bool succeeded, const UpgradeLevel& upgrade, size_t index) const {
    if (succeeded) return;
    throw InvalidOperationError("Building " + EnumName(areaId) + " is missing a connection at " + upgrade.UpgradeId() +
                                " at index " + std::to_string(index));
}

void Building::ActivateLevels(const UpgradeLevel& upgrade, int count) const {
    // A count above the number of levels stops at the last one, and zero or less activates
    // nothing.
    for (int i = 0; i < count && i < std::ssize(upgrade.Levels()); ++i) {
        RequireConnected(upgrade.Levels()[i].Activate(false), upgrade, i);
    }
}

void Building::DeactivateLevels(const UpgradeLevel& upgrade) const {
    // Levels go off from last to first, the reverse of how ActivateLevels turns them on.
    for (size_t i = upgrade.Levels().size(); i-- > 0;) RequireConnected(upgrade.Levels()[i].Deactivate(), upgrade, i);
}

void Building::CountRunningActivities(int change) {
    // The count never drops below zero, so a surplus end cannot swallow a later start. Going from
    // 2 to 1 leaves the animator on, and from 1 to 0 turns it off.
    activeActivities = std::max(0, activeActivities + change);
    if (controller) controller->SetBool("on", activeActivities > 0);
}

void Building::ShowName() {
    if (signText) signText->SetText(GetLocalisedName());
}

void Building::SetUpUiCamera() {
    uiCamera = GetComponentInChildren<Engine::VirtualCamera>(true);
    if (!uiCamera) return;
    uiCamera->priority = 100;
    uiCamera->GetGameObject().SetActive(false);
    // The virtual camera stays but starts inactive, and the plain camera on the same object is
    // removed so that it does not render on its own.
    Engine::Destroy(uiCamera->GetComponent<Engine::Camera>());
}

}
