/*
 * Runs a crime scene from the choice of its look to the end of the breach. Crime picks an
 * environment and a building, passes the unit's events on to its own listeners and sends the unit.
 * The unit is driven by animator triggers, while the building plays a selection of its modules in
 * a routine and reports progress. Initialise has to come first, since it sets the current building
 * and subscribes; Reset unsubscribes, so another round needs Initialise again.
 */
#include "game/world/crime/crime.h"

#include "base/reflection.h"
#include "engine/animation/animator.h"
#include "engine/scene/logger.h"
#include "engine/scene/time.h"

REGISTER_TYPE(Game::CrimeSceneBuildingModule);
REGISTER_TYPE(Game::CrimeSceneBuilding);
REGISTER_TYPE(Game::CrimeSceneDeploment);
REGISTER_TYPE(Game::Crime);

namespace Game {
namespace {

// An animator without a controller counts as having no clips.
int ClipCount(const Engine::Animator& animator) {
    return animator.Controller() ? static_cast<int>(animator.Controller()->Clips().size()) : 0;
}

}

void CrimeSceneBuildingModule::OnWake() { moduleAnimator = GetComponent<Engine::Animator>(); }

void CrimeSceneBuildingModule::RandomiseAnim() {
    // The upper bound is left out: with four clips the index is 1, 2 or 3.
    randomIndex = Engine::GetRandom().Range(1, ClipCount(*moduleAnimator));
    duration = moduleAnimator->Controller()->Clips().at(randomIndex)->Length();
}

// Plays the clip chosen last, so RandomiseAnim has to run first; index 2 fires "02".
void CrimeSceneBuildingModule::PlayAnim() { moduleAnimator->SetTrigger("0" + std::to_string(randomIndex)); }

void CrimeSceneBuildingModule::Reset() { moduleAnimator->SetTrigger("reset"); }

void CrimeSceneBuilding::OnWake() {
    // Only direct children are taken, and their order becomes the order of play.
    for (const auto& child : GetGameObject().Children()) {
        if (const auto module = child->GetComponent<CrimeSceneBuildingModule>()) modules.push_back(module);
    }
    doorAnimator = GetGameObject().GetComponentInChildren<Engine::Animator>(true);
}

void CrimeSceneBuilding::Breach(Action<> completionAction) {
    complete = std::move(completionAction);
    StartRoutine(BreachRoutine());
}

void CrimeSceneBuilding::PlayDoorAnim() { doorAnimator->SetTrigger("door_open"); }

void CrimeSceneBuilding::Reset() {
    // Only the modules picked for the last breach were set moving, so only they are reset; before
    // a breach the list is empty.
    for (const Ref<CrimeSceneBuildingModule>& module : modulesToPlay) module->Reset();
    doorAnimator->SetTrigger("door_reset");
}

// About one module in every g plays, at most ten, in the order of the children.
Routine CrimeSceneBuilding::BreachRoutine() {
    constexpr int mostModules = 10;
    const int count = static_cast<int>(modules.size());
    // The gap grows with the building: 35 modules give 3, and fewer than 20 give 1.
    const int gap = count < mostModules ? 1 : count / mostModules;
    Base::Random& random = Engine::GetRandom();
    // Counted from index 0 and at least 1, so the first child is not among those picked.
    int offset = gap <= 1 ? 1 : random.Range(1, gap);
    Engine::Slot<Engine::Logger>().Log(Engine::LogType::Log, "Breaching " + std::to_string(count) +
                                                                 " modules, the first after " + std::to_string(offset));
    modulesToPlay.clear();
    for (int index = 0, last = 0; index < count; ++index) {
        if (index != last + offset || std::ssize(modulesToPlay) >= mostModules) continue;
        modulesToPlay.push_back(modules[index]);
        last = index;
        const int chosen = static_cast<int>(modulesToPlay.size());
        // Each pick keeps the next one inside its own stretch of the list. With 30 modules the gap
        // is 3; if index 2 is picked first, the stretch ends at 5, top is 3, and the next pick is
        // index 3 or 4.
        const int bucketEnd = std::max(gap * (chosen + 1) - 1 - index, 1) + index;
        const int top = std::min(bucketEnd, count) - index;
        offset = top > 1 ? random.Range(1, top) : 1;
    }
    // Clips are chosen for the whole selection before the first one plays, because progress is
    // measured against their total: with clips of 2 and 3 seconds, 2.5 seconds report 0.5.
    float overall = 0;
    for (const Ref<CrimeSceneBuildingModule>& module : modulesToPlay) {
        module->RandomiseAnim();
        overall += module->Duration();
    }
    // With fewer than two modules none is chosen, and the breach cannot start.
    modulesToPlay.at(0)->PlayAnim();
    float elapsed = 0, moduleTime = 0;
    size_t current = 0;
    while (elapsed < overall) {
        const float step = Engine::Time::Delta();
        elapsed += step;
        moduleTime += step;
        // The last module has no successor and stays current until the total time has run out.
        if (moduleTime >= modulesToPlay[current]->Duration() && current + 1 < modulesToPlay.size()) {
            modulesToPlay[++current]->PlayAnim();
            moduleTime = 0;
        }
        // The final report can exceed 1, as the step is added after the loop's test: 5.01 of 5
        // seconds gives 1.002.
        breaching(elapsed / overall);
        co_await NextFrame();
    }
    if (complete) complete();
}

void CrimeSceneDeploment::Describe(Reflect<CrimeSceneDeploment>& type) {
    type.Field("breachAnimIsDuration", &CrimeSceneDeploment::breachAnimIsDuration);
    // The clips call these methods by name, so a name changed here must change in the clips too.
    type.Method("Arrived", &CrimeSceneDeploment::Arrived);
    type.Method("Breached", &CrimeSceneDeploment::Breached);
    type.Method("BombBreached", &CrimeSceneDeploment::BombBreached);
    type.Method("PlayDoorAnim", &CrimeSceneDeploment::PlayDoorAnim);
}

void CrimeSceneDeploment::OnWake() { deploymentAnimator = GetComponent<Engine::Animator>(); }

void CrimeSceneDeploment::Arrive() { deploymentAnimator->SetTrigger("breach_arrive"); }

void CrimeSceneDeploment::Breach() {
    deploymentAnimator->SetTrigger("breach_go");
    if (!breachAnimIsDuration) return;
    breachTimeTaken = 0;
    // A controller with fewer than four clips makes at() throw.
    breachDuration = deploymentAnimator->Controller()->Clips().at(3)->Length();
    breachFinished = false;
}

void CrimeSceneDeploment::Leave() { deploymentAnimator->SetTrigger("breach_exit"); }

void CrimeSceneDeploment::OnFrame() {
    // The flag starts out true, so nothing is reported before the first timed breach.
    if (!breachAnimIsDuration || breachFinished) return;
    breachTimeTaken += Engine::Time::Delta();
    const float fraction = breachTimeTaken / breachDuration;
    bombBreaching(fraction);
    // Set after the report, so listeners receive one value of 1 or more for each completed breach.
    if (fraction >= 1) breachFinished = true;
}

void Crime::Describe(Reflect<Crime>& type) {
    type.Field("environmentType", &Crime::environmentType);
    type.Field("environments", &Crime::environments);
    type.Field("buildings", &Crime::buildings).Required();
    type.Field("deployment", &Crime::deployment).Required();
}

void Crime::Initialise() {
    // The building is chosen before subscribing, because the door handler uses it, and the unit is
    // sent last, so that its arrival finds the listeners in place.
    Randomise();
    deployment->deploymentArrived.Add(this, [this] { deploymentArrived(); });
    deployment->deploymentBreached.Add(this, [this] { deploymentBreached(); });
    deployment->bombBreached.Add(this, [this] { bombBreached(); });
    deployment->bombBreaching.Add(this, [this](float fraction) { bombBreaching(fraction); });
    deployment->playDoorAnim.Add(this, &Crime::PlayDoorAnim);
    deployment->Arrive();
}

void Crime::Randomise() {
    Base::Random& random = Engine::GetRandom();
    const int environment = random.Range(0, static_cast<int>(environments.size()));
    const int building = random.Range(0, static_cast<int>(buildings.size()));
    // The environment is chosen independently of the building, and all the others are switched
    // off.
    for (int index = 0; index < std::ssize(environments); ++index) environments[index]->SetActive(index == environment);
    for (int index = 0; index < std::ssize(buildings); ++index) {
        buildings[index]->GetGameObject().SetActive(index == building);
    }
    currentBuilding = buildings.at(building);
}

void Crime::Deploy() { deployment->Arrive(); }
// This starts the unit's breach only; the building's own routine has to be started through
// CurrentBuilding().
void Crime::Breach() { deployment->Breach(); }
void Crime::BreachComplete() { deployment->Leave(); }
void Crime::PlayDoorAnim() { currentBuilding->PlayDoorAnim(); }

// Every event subscribed in Initialise needs its removal here, or a second Initialise would make
// its handler run twice.
void Crime::StopListening() {
    deployment->deploymentArrived.RemoveAll(this);
    deployment->deploymentBreached.RemoveAll(this);
    deployment->bombBreached.RemoveAll(this);
    deployment->bombBreaching.RemoveAll(this);
    deployment->playDoorAnim.RemoveAll(this);
}

void Crime::Reset() {
    StopListening();
    currentBuilding->Reset();
}

}
