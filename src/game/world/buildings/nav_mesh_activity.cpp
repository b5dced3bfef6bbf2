#include "game/world/buildings/nav_mesh_activity.h"

#include "base/interpolation.h"
#include "base/reflection.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/world/characters/character.h"

namespace Game {

REGISTER_TYPE(Game::NavMeshActivity);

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
    for (const Roamer& roamer : roamers) ApplyRoamingSpeed(roamer);
}

void NavMeshActivity::EndActivity(const std::optional<std::string>&, bool) {
    Activity::EndActivity(std::nullopt, true);
    for (const Ref<GameObject>& item : std::exchange(addedKit, {})) Engine::Destroy(item);
    for (const Roamer& roamer : roamers) {
        if (!roamer.character) continue;
        roamer.character->SetBool(animatorState, false);
        roamer.character->SetAgentSpeed(roamer.agentSpeed);
    }
}

void NavMeshActivity::StartActivity() {
    Activity::StartActivity();
    std::erase_if(roamers,
                  [this](const Roamer& roamer) { return !roamer.character || !HasEngaged(*roamer.character); });
    for (Roamer& roamer : roamers) {
        AttachKit(*roamer.character);
        roamer.character->SetBool(animatorState, true);
        BeginPause(roamer);
        ApplyRoamingSpeed(roamer);
        roamer.character->SetVisible(true);
        roamer.character->SetAgentActive(true);
        if (precomputedTargetsSize > 0) SelectTargets(roamer);
    }
}

void NavMeshActivity::UpdateActivity() {
    Activity::UpdateActivity();
    for (Roamer& roamer : roamers) {
        if (!roamer.character || !roamer.character->InPosition()) continue;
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
                            : NavigationTarget(*targets[random.Range(0, static_cast<int>(targets.size()))]));
    }
    roamer.selectedTargets.push_back(targetNavigationGoal);
    roamer.character->SetDestination(activityNavigationTarget,
                                     LookRotation(targetGoal->Position() - GetTransform().Position()));
}

void NavMeshActivity::UpdateStop(Roamer& roamer) const {
    Character& character = *roamer.character;
    if (!roamer.fired) {
        const std::optional<Quaternion> facing = AcquireTarget(character);
        if (facing && roamer.time < minStopDelay * 0.5f) {
            Transform& transform = character.GetTransform();
            transform.SetRotation(Slerp(transform.Rotation(), *facing, roamer.time / minStopDelay * 0.5f));
        } else {
            character.SetTrigger(stopTrigger);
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

std::optional<Quaternion> NavMeshActivity::AcquireTarget(const Character& character) const {
    const Vector3 position = character.GetTransform().Position();
    if (precomputedTargetsSize > 0) return LookRotation(targetGoal->Position() - position);
    for (const NavigationTarget& target : navigationTargets) {
        const Vector3 away = (position - target.position) * Vector3(1, 0, 1);
        if (glm::dot(away, target.rotation * Direction::forward) > 0.5f) return LookRotation(-away);
    }
    return std::nullopt;
}

NavigationTarget NavMeshActivity::RandomTarget() const {
    const Bounds area = movementArea->WorldBounds();
    Random& random = Engine::GetRandom();
    return {Vector3{random.Range(area.Min().x, area.Max().x), 0, random.Range(area.Min().z, area.Max().z)}, {}};
}

void NavMeshActivity::ApplyRoamingSpeed(const Roamer& roamer) const {
    if (roamer.character) roamer.character->SetAgentSpeed(roamer.agentSpeed * walkSpeedMultiplier * SpeedMultiplier());
}

}
