/*
 * Runs the roaming of an activity's characters between engagement and end. `CharacterEngaged`
 * records each one with its own speed, `StartActivity` hands out kit and sets them moving, and
 * `UpdateActivity` then takes each through a loop of standing, turning, triggering and walking on.
 * With `precomputedTargetsSize` above zero they follow a planned route and face the goal;
 * otherwise they walk to random spots and face a target they stand in front of. `EndActivity`
 * takes the kit away and gives back the recorded speeds.
 */
#include "game/world/buildings/nav_mesh_activity.h"

#include "base/interpolation.h"
#include "base/reflection.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/world/characters/character.h"

namespace Game {
namespace {

NavigationTarget FixedTarget(const Transform& target) { return {target.Position(), target.Rotation()}; }

}

REGISTER_TYPE(Game::NavMeshActivity);
REGISTER_TYPE(Game::NavMeshActivityEventListener);

void NavMeshActivityEventListener::Describe(Reflect<NavMeshActivityEventListener>& type) {
    type.Method("OnFire", &NavMeshActivityEventListener::OnFire);
    type.Method("OnWeaponUp", &NavMeshActivityEventListener::OnWeaponUp);
    type.Method("OnWeaponDown", &NavMeshActivityEventListener::OnWeaponDown);
}

void NavMeshActivity::Equipment::Describe(Reflect<Equipment>& type) {
    type.Field("itemPrefab", &Equipment::itemPrefab).Required();
    type.Field("parentTransform", &Equipment::parentTransform).Required();
    type.Field("childTransformName", &Equipment::childTransformName);
}

void NavMeshActivity::Describe(Reflect<NavMeshActivity>& type) {
    type.Field("animatorState", &NavMeshActivity::animatorState);
    type.Field("stopTrigger", &NavMeshActivity::stopTrigger);
    type.Field("minStopDelay", &NavMeshActivity::minStopDelay);
    type.Field("stopDelay", &NavMeshActivity::stopDelay);
    type.Field("walkSpeedMultiplier", &NavMeshActivity::walkSpeedMultiplier);
    type.Field("movementArea", &NavMeshActivity::movementArea);
    type.Field("precomputedTargetsSize", &NavMeshActivity::precomputedTargetsSize);
    type.Field("targetGoal", &NavMeshActivity::targetGoal).Required();
    type.Field("targets", &NavMeshActivity::targets);
    type.Field("equipment", &NavMeshActivity::equipment);
}

void NavMeshActivity::Setup(Building& owner) {
    Activity::Setup(owner);
    targetNavigationGoal = NavigationTarget(*targetGoal);
    // Cleared first, so that a second setup does not list the targets twice. These are copies of
    // the positions at setup; a target that moves later is not followed here.
    navigationTargets.clear();
    for (const Ref<Transform>& target : targets) navigationTargets.emplace_back(*target);
}

NavigationTarget NavMeshActivity::CharacterEngaged(Character& character) {
    Activity::CharacterEngaged(character);
    // The speed is noted before roaming changes it. Refreshes calculate from it, and the end of
    // the activity restores it.
    activityData.push_back({character, character.AgentSpeed()});
    return activityNavigationTarget;
}

void NavMeshActivity::RefreshSpeedMultiplier() {
    Activity::RefreshSpeedMultiplier();
    // Only while the roaming runs: before the start its multiplier would be applied twice, and those who have
    // finished and walk off keep their own speed.
    if (!Enabled() || !Started()) return;
    for (const NavMeshActivityData& data : activityData) {
        if (StillEngaged(data)) ApplyRoamingSpeed(data);
    }
}

// Both arguments are ignored, and the base is told to process the product without an upgrade id.
// Characters that are no longer engaged keep their present speed and animation.
void NavMeshActivity::EndActivity(const std::optional<std::string>&, bool) {
    Activity::EndActivity(std::nullopt, true);
    // The exchange empties the list before the pieces are destroyed, so the next start begins with
    // no old kit.
    for (const Ref<GameObject>& item : std::exchange(addedKit, {})) Engine::Destroy(item);
    for (const NavMeshActivityData& data : activityData) {
        if (!StillEngaged(data)) continue;
        if (!animatorState.empty()) data.character->SetBool(animatorState, false);
        data.character->SetAgentSpeed(data.agentSpeed);
    }
}

void NavMeshActivity::StartActivity() {
    Activity::StartActivity();
    // Whoever left between engaging and the start is dropped here, which lets the loops below use
    // each character without a further check.
    std::erase_if(activityData, [this](const NavMeshActivityData& data) { return !StillEngaged(data); });
    for (const NavMeshActivityData& data : activityData) {
        AttachKit(*data.character);
        if (!animatorState.empty()) data.character->SetBool(animatorState, true);
    }
    for (NavMeshActivityData& data : activityData) {
        BeginPause(data);
        Character& character = *data.character;
        // This scales the speed the character has now, not the recorded one, so the factors must
        // not have been applied to it earlier.
        character.SetAgentSpeed(character.AgentSpeed() * walkSpeedMultiplier * SpeedMultiplier());
        character.SetVisible(true);
        character.SetAgentActive(true);
    }
    if (precomputedTargetsSize <= 0) return;
    // Planned routes are chosen only after every character is visible and its agent active, since
    // choosing one also sends the character off.
    for (NavMeshActivityData& data : activityData) SelectTargets(data);
}

// Takes the event listeners off the characters still in their slots, skipping empty ones, and
// forgets the round's records so that the next engagement starts a new list.
void NavMeshActivity::OnBecomeAvailable() {
    for (const Ref<Character>& character : CurrentCharacters()) {
        if (character) Engine::Destroy(character->GetComponent<NavMeshActivityEventListener>());
    }
    activityData.clear();
}

void NavMeshActivity::UpdateActivity() {
    Activity::UpdateActivity();
    for (NavMeshActivityData& data : activityData) {
        // The clock of a stop runs only while the character is in position, so walking time does
        // not count towards the pause.
        if (!StillEngaged(data) || !data.character->InPosition()) continue;
        UpdateStop(data);
        if (data.time >= data.pauseTime) MoveOn(data);
    }
}

void NavMeshActivity::AttachKit(const Character& character) {
    const GameObject& skeleton = character.GetComponentInChildren<Engine::Animator>()->GetGameObject();
    for (const Equipment& piece : equipment) {
        Ref<GameObject> bone = skeleton.FindDescendant(piece.parentTransform);
        // The bone is searched for in the whole skeleton, but the child only beneath that bone, so
        // a child's name may occur again elsewhere.
        if (!piece.childTransformName.empty()) bone = bone->FindChild(piece.childTransformName);
        Transform& item =
            addedKit.emplace_back(Engine::Instantiate(*piece.itemPrefab, {.parent = *bone}))->GetTransform();
        // Puts the piece exactly on its bone, whatever offset, turn or scale the prefab has.
        // `item` refers to the object's transform and not to an element of `addedKit`, so it does
        // not depend on the vector staying in place.
        item.SetLocalPosition({});
        item.SetLocalRotation({});
        item.SetLocalScale(Vector3(1));
    }
}

void NavMeshActivity::BeginPause(NavMeshActivityData& data) const {
    data.time = 0;
    // Drawn anew for each pause, so characters that start together drift out of step.
    data.pauseTime = Engine::GetRandom().Range(minStopDelay, stopDelay);
    data.fired = false;
}

void NavMeshActivity::SelectTargets(NavMeshActivityData& data) const {
    Random& random = Engine::GetRandom();
    data.selectedTargets.clear();
    // The upper bound is exclusive, hence the plus one. With a size of 3 there are zero to three
    // stops, and the goal added below makes the list one to four entries long. It is therefore
    // never empty, which `AcquireTarget` and `MoveOn` rely on.
    for (int left = random.Range(0, precomputedTargetsSize + 1); left > 0; --left) {
        data.selectedTargets.push_back(targets.empty()
                                           ? RandomTarget()
                                           : FixedTarget(*targets[random.Range(0, static_cast<int>(targets.size()))]));
    }
    data.selectedTargets.push_back(targetNavigationGoal);
    // Each route begins at the activity's own navigation target, facing from the activity towards
    // the goal.
    data.character->SetDestination(activityNavigationTarget,
                                   LookRotation(targetGoal->Position() - GetTransform().Position()));
}

void NavMeshActivity::UpdateStop(NavMeshActivityData& data) const {
    Character& character = *data.character;
    if (!data.fired) {
        // Turning is limited to the first half of `minStopDelay`: with 2 seconds, the trigger
        // comes after 1. Without a target it comes at once. With a delay of zero the comparison
        // fails on the first frame, so the division below is not reached.
        if (AcquireTarget(data) && data.time < minStopDelay * 0.5f) {
            character.GetTransform().SetRotation(
                Slerp(data.startRotation, data.targetRotation, data.time / minStopDelay * 0.5f));
        } else {
            if (!stopTrigger.empty()) {
                character.ResetTrigger(stopTrigger);
                character.SetTrigger(stopTrigger);
            }
            data.fired = true;
        }
    }
    data.time += Engine::Time::Delta();
}

void NavMeshActivity::MoveOn(NavMeshActivityData& data) const {
    if (precomputedTargetsSize <= 0) {
        const NavigationTarget next = RandomTarget();
        // On arrival the character faces outwards, along the line from the activity to the new
        // spot.
        data.character->SetDestination(next, LookRotation(next.position - GetTransform().Position()));
    } else {
        // Takes the next stop off the front. With the list [a, goal], the first call walks to a,
        // and the second finds only the goal, empties the list and plans a new route.
        const NavigationTarget next = data.selectedTargets.at(0);
        data.selectedTargets.erase(data.selectedTargets.begin());
        // The last entry is the goal, which is faced but never walked to.
        if (data.selectedTargets.empty()) return SelectTargets(data);
        data.character->SetDestination(next, LookRotation(targetGoal->Position() - next.position));
    }
    BeginPause(data);
}

// The turn starts afresh from the present rotation each frame, and so eases in.
bool NavMeshActivity::AcquireTarget(NavMeshActivityData& data) const {
    const Transform& transform = data.character->GetTransform();
    const Vector3 position = transform.Position();
    if (precomputedTargetsSize > 0) {
        data.currentTarget = data.selectedTargets.at(0);
        data.startRotation = transform.Rotation();
        data.targetRotation = LookRotation(targetGoal->Position() - position);
        data.goal = data.selectedTargets.size() == 1;
        return true;
    }
    for (const NavigationTarget& target : navigationTargets) {
        // Height is dropped from both vectors, so a target mounted above or below the character is
        // judged by its place on the floor.
        Vector3 away = (position - target.position) * Vector3(1, 0, 1);
        // The product is the distance in front of the target along its facing. For a level target,
        // a character 2 units straight ahead gives 2 and passes, while one 0.4 ahead or anywhere
        // behind does not. The first target that passes wins, so their order matters.
        if (glm::dot(away, target.rotation * Direction::forward * Vector3(1, 0, 1)) <= 0.5f) continue;
        away = glm::length(away) > 0.00001f ? glm::normalize(away) : Vector3();
        data.currentTarget = target;
        data.startRotation = transform.Rotation();
        data.targetRotation = LookRotation(-away);
        data.goal = false;
        return true;
    }
    return false;
}

NavigationTarget NavMeshActivity::RandomTarget() const {
    const Bounds area = movementArea->WorldBounds();
    const Vector3 extents = area.Extents();
    Random& random = Engine::GetRandom();
    // The extents reach from the centre to each side: a centre of 10 and an extent of 3 give an x
    // from 7 to 13. The height is always 0, whatever the area's own.
    const float x = area.centre.x + random.Range(-extents.x, extents.x);
    return {Vector3{x, 0, area.centre.z + random.Range(-extents.z, extents.z)}, {}};
}

bool NavMeshActivity::StillEngaged(const NavMeshActivityData& data) const {
    // The reference is tested first, because the character may be gone and `HasEngaged` needs the
    // object itself.
    return data.character && HasEngaged(*data.character);
}

void NavMeshActivity::ApplyRoamingSpeed(const NavMeshActivityData& data) const {
    // Starting from the recorded speed keeps repeated refreshes from piling up: 2 with factors 0.5
    // and 3 gives 3 every time.
    data.character->SetAgentSpeed(data.agentSpeed * walkSpeedMultiplier * SpeedMultiplier());
}

}
