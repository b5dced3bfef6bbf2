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
    navigationTargets.clear();
    for (const Ref<Transform>& target : targets) navigationTargets.emplace_back(*target);
}

NavigationTarget NavMeshActivity::CharacterEngaged(Character& character) {
    Activity::CharacterEngaged(character);
    roamers.push_back({character, character.AgentSpeed()});
    return activityNavigationTarget;
}

void NavMeshActivity::RefreshSpeedMultiplier() {
    Activity::RefreshSpeedMultiplier();
    // Those who have finished and walked off keep their own speed.
    if (!Enabled()) return;
    for (const Roamer& roamer : roamers) {
        if (StillEngaged(roamer)) ApplyRoamingSpeed(roamer);
    }
}

void NavMeshActivity::EndActivity(const std::optional<std::string>&, bool) {
    Activity::EndActivity(std::nullopt, true);
    for (const Ref<GameObject>& item : std::exchange(addedKit, {})) Engine::Destroy(item);
    for (const Roamer& roamer : roamers) {
        if (!StillEngaged(roamer)) continue;
        if (!animatorState.empty()) roamer.character->SetBool(animatorState, false);
        roamer.character->SetAgentSpeed(roamer.agentSpeed);
    }
}

void NavMeshActivity::StartActivity() {
    Activity::StartActivity();
    std::erase_if(roamers, [this](const Roamer& roamer) { return !StillEngaged(roamer); });
    for (const Roamer& roamer : roamers) {
        AttachKit(*roamer.character);
        if (!animatorState.empty()) roamer.character->SetBool(animatorState, true);
    }
    for (Roamer& roamer : roamers) {
        BeginPause(roamer);
        Character& character = *roamer.character;
        character.SetAgentSpeed(character.AgentSpeed() * walkSpeedMultiplier * SpeedMultiplier());
        character.SetVisible(true);
        character.SetAgentActive(true);
    }
    if (precomputedTargetsSize <= 0) return;
    for (Roamer& roamer : roamers) SelectTargets(roamer);
}

void NavMeshActivity::OnBecomeAvailable() {
    for (const Ref<Character>& character : CurrentCharacters()) {
        if (character) Engine::Destroy(character->GetComponent<NavMeshActivityEventListener>());
    }
    roamers.clear();
}

void NavMeshActivity::UpdateActivity() {
    Activity::UpdateActivity();
    for (Roamer& roamer : roamers) {
        if (!StillEngaged(roamer) || !roamer.character->InPosition()) continue;
        UpdateStop(roamer);
        if (roamer.time >= roamer.pauseTime) MoveOn(roamer);
    }
}

void NavMeshActivity::AttachKit(const Character& character) {
    const GameObject& skeleton = character.GetComponentInChildren<Engine::Animator>()->GetGameObject();
    for (const Equipment& piece : equipment) {
        Ref<GameObject> bone = skeleton.FindDescendant(piece.parentTransform);
        if (!piece.childTransformName.empty()) bone = bone->FindChild(piece.childTransformName);
        Transform& item =
            addedKit.emplace_back(Engine::Instantiate(*piece.itemPrefab, {.parent = *bone}))->GetTransform();
        item.SetLocalPosition({});
        item.SetLocalRotation({});
        item.SetLocalScale(Vector3(1));
    }
}

void NavMeshActivity::BeginPause(Roamer& roamer) const {
    roamer.time = 0;
    roamer.pauseTime = Engine::GetRandom().Range(minStopDelay, stopDelay);
    roamer.fired = false;
}

void NavMeshActivity::SelectTargets(Roamer& roamer) const {
    Random& random = Engine::GetRandom();
    roamer.selectedTargets.clear();
    for (int left = random.Range(0, precomputedTargetsSize + 1); left > 0; --left) {
        roamer.selectedTargets.push_back(
            targets.empty() ? RandomTarget()
                            : FixedTarget(*targets[random.Range(0, static_cast<int>(targets.size()))]));
    }
    roamer.selectedTargets.push_back(targetNavigationGoal);
    roamer.character->SetDestination(activityNavigationTarget,
                                     LookRotation(targetGoal->Position() - GetTransform().Position()));
}

void NavMeshActivity::UpdateStop(Roamer& roamer) const {
    Character& character = *roamer.character;
    if (!roamer.fired) {
        if (AcquireTarget(roamer) && roamer.time < minStopDelay * 0.5f) {
            character.GetTransform().SetRotation(
                Slerp(roamer.startRotation, roamer.targetRotation, roamer.time / minStopDelay * 0.5f));
        } else {
            if (!stopTrigger.empty()) {
                character.ResetTrigger(stopTrigger);
                character.SetTrigger(stopTrigger);
            }
            roamer.fired = true;
        }
    }
    roamer.time += Engine::Time::Delta();
}

void NavMeshActivity::MoveOn(Roamer& roamer) const {
    if (precomputedTargetsSize <= 0) {
        const NavigationTarget next = RandomTarget();
        roamer.character->SetDestination(next, LookRotation(next.position - GetTransform().Position()));
    } else {
        const NavigationTarget next = roamer.selectedTargets.at(0);
        roamer.selectedTargets.erase(roamer.selectedTargets.begin());
        // The last entry is the goal, which is faced but never walked to.
        if (roamer.selectedTargets.empty()) return SelectTargets(roamer);
        roamer.character->SetDestination(next, LookRotation(targetGoal->Position() - next.position));
    }
    BeginPause(roamer);
}

// The turn starts afresh from the present rotation each frame, and so eases in.
bool NavMeshActivity::AcquireTarget(Roamer& roamer) const {
    const Transform& transform = roamer.character->GetTransform();
    const Vector3 position = transform.Position();
    if (precomputedTargetsSize > 0) {
        roamer.currentTarget = roamer.selectedTargets.at(0);
        roamer.startRotation = transform.Rotation();
        roamer.targetRotation = LookRotation(targetGoal->Position() - position);
        roamer.goal = roamer.selectedTargets.size() == 1;
        return true;
    }
    for (const NavigationTarget& target : navigationTargets) {
        Vector3 away = (position - target.position) * Vector3(1, 0, 1);
        if (glm::dot(away, target.rotation * Direction::forward * Vector3(1, 0, 1)) <= 0.5f) continue;
        away = glm::length(away) > 0.00001f ? glm::normalize(away) : Vector3();
        roamer.currentTarget = target;
        roamer.startRotation = transform.Rotation();
        roamer.targetRotation = LookRotation(-away);
        roamer.goal = false;
        return true;
    }
    return false;
}

NavigationTarget NavMeshActivity::RandomTarget() const {
    const Bounds area = movementArea->WorldBounds();
    Random& random = Engine::GetRandom();
    return {Vector3{random.Range(area.Min().x, area.Max().x), 0, random.Range(area.Min().z, area.Max().z)}, {}};
}

bool NavMeshActivity::StillEngaged(const Roamer& roamer) const {
    return roamer.character && HasEngaged(*roamer.character);
}

void NavMeshActivity::ApplyRoamingSpeed(const Roamer& roamer) const {
    roamer.character->SetAgentSpeed(roamer.agentSpeed * walkSpeedMultiplier * SpeedMultiplier());
}

}
