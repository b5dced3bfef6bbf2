/*
 * Times two loads of equal size: a Detour crowd stepped alone, and whole engine frames in which
 * animated figures walk on a square of the same size. Each benchmark builds its world before the
 * timed loop, then sends everyone to the opposite half at a fixed interval of frames. Time
 * advances by a fixed step per frame, so the length of a simulated frame does not depend on the
 * machine.
 */
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_mesh_builder.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "platform/clock.h"

// 500 agents cross an open square of 80 m, back and forth. The bare crowd is the yardstick for the speed of the
// machine.
namespace {

using namespace Engine;

constexpr int agentCount = 500;
constexpr float halfSide = 40;
constexpr float frameSeconds = 1.0f / 60;
constexpr float walkingSpeed = 3.5f;
/// Nobody arrives in so few frames, so everyone is always walking.
constexpr int framesPerCrossing = 300;

/// On the other side of the square.
Vector3 PlaceAcrossFrom(float x, Random& random) {
    // The sign of -x picks the other half: from x = -12 the new x lies between 18 and 39. Even
    // from the middle line there are at least 18 m to go, while 300 frames at 3.5 m/s cover 17.5
    // m. Stopping at 39 keeps the goals a metre inside the edge.
    return {std::copysign(random.Range(18.0f, 39.0f), -x), 0, random.Range(-39.0f, 39.0f)};
}

Vector3 AnyPlace(Random& random) { return {random.Range(-39.0f, 39.0f), 0, random.Range(-39.0f, 39.0f)}; }

void BareCrowdStep(benchmark::State& state) {
    const NavigationGeometry::Quad square{
        {{-halfSide, 0, -halfSide}, {-halfSide, 0, halfSide}, {halfSide, 0, halfSide}, {halfSide, 0, -halfSide}}};
    // The crowd keeps a pointer to the mesh, so the mesh is declared first and destroyed last.
    dtNavMesh mesh;
    BuildNavigationMesh({.floors = {{square}}, .cellSize = 0.2f, .agentRadius = 0.4f, .agentHeight = 1.8f}, mesh);
    dtCrowd crowd;
    crowd.init(agentCount, 0.4f, &mesh);

    Random random;
    // Members not named here are zero, updateFlags among them, so optional steering such as
    // obstacle avoidance and separation stays off.
    const dtCrowdAgentParams walker{.radius = 0.4f,
                                    .height = 1.8f,
                                    .maxAcceleration = 8,
                                    .maxSpeed = walkingSpeed,
                                    .collisionQueryRange = 2,
                                    .pathOptimizationRange = 12};
    for (int i = 0; i < agentCount; ++i) {
        const Vector3 start = AnyPlace(random);
        // An empty crowd fills its slots in order, so agent i can be addressed by i in the loop
        // below.
        crowd.addAgent(&start.x, &walker);
    }

    int frame = 0;
    for (auto _ : state) {
        // The frame test sits in the loop condition, so the body runs only on frames 0, 300, 600
        // and 900. Choosing the new targets is part of the timed work.
        for (int i = 0; frame % framesPerCrossing == 0 && i < agentCount; ++i) {
            const Vector3 place = PlaceAcrossFrom(crowd.getAgent(i)->npos[0], random);
            dtPolyRef polygon = 0;
            Vector3 target;
            // A move request needs a polygon and a point on it, so the chosen place is first moved
            // to the nearest point of the mesh.
            crowd.getNavMeshQuery()->findNearestPoly(&place.x, crowd.getQueryHalfExtents(), crowd.getFilter(0),
                                                     &polygon, &target.x);
            crowd.requestMoveTarget(i, polygon, &target.x);
        }
        crowd.update(frameSeconds, nullptr);
        ++frame;
    }
}
// The count is fixed at 1200 iterations, four whole crossings, so each run has the same share of
// retargeting frames. The station benchmark looks up this time by the function's name, in
// crowdName.
BENCHMARK(BareCrowdStep)->Unit(benchmark::kMillisecond)->Iterations(4 * framesPerCrossing);

// Repeats halfSide in numbers, so the two must change together.
constexpr const char* squareScene = R"({"objects": [{"NavigationSurface": {"floors": [[-40, -40, 40, 40]]}}]})";

// Speed is a fraction of walkingSpeed, so the threshold of 0.1 means 0.35 m/s. Each track ends on
// the value it starts with, which lets the 0.8 s clip loop without a jump. The track names refer
// to the children listed at the end.
constexpr const char* figureTemplate = R"({
    "NavigationAgent": {},
    "Animator": {"controller": {"parameters": {"Speed": "float"}, "fade": 0.2, "states": {
        "Idle": {"transitions": ["Walk if Speed > 0.1"]},
        "Walk": {"transitions": ["Idle if Speed <= 0.1"], "clip": {"loop": true, "tracks": {
            "Body:offset.y": [[0, 0], [0.2, 0.05], [0.4, 0], [0.6, 0.05], [0.8, 0]],
            "Head:rotation.y": [[0, -5], [0.4, 5], [0.8, -5]],
            "LeftArm:rotation.x": [[0, -30], [0.4, 30], [0.8, -30]],
            "RightArm:rotation.x": [[0, 30], [0.4, -30], [0.8, 30]],
            "LeftLeg:rotation.x": [[0, 35], [0.4, -35], [0.8, 35]],
            "RightLeg:rotation.x": [[0, -35], [0.4, 35], [0.8, -35]]}}}}}},
    "children": [{"name": "Body", "children": [
        {"name": "Head"}, {"name": "LeftArm"}, {"name": "RightArm"}, {"name": "LeftLeg"}, {"name": "RightLeg"}]}]})";

/// A whole frame of the engine without drawing, with every figure posed as if all were on screen.
void WalkingFiguresFrame(benchmark::State& state) {
    Platform::Services services;
    auto& clock = services.Provide<Platform::Clock>(std::make_shared<Platform::SimulatedClock>());
    Runtime runtime(services);
    Slot<Content>().Files().Add("square.scene.json", squareScene);
    Slot<Content>().Files().Add("figure.template.json", figureTemplate);
    Slot<Scenes>().LoadNow("square");

    Random random;
    std::vector<std::pair<Ref<NavigationAgent>, Ref<Animator>>> figures;
    for (int i = 0; i < agentCount; ++i) {
        const auto figure = Instantiate(*Slot<Content>().Load<GameObject>("figure"), {.position = AnyPlace(random)});
        figures.emplace_back(figure->GetComponent<NavigationAgent>(), figure->GetComponent<Animator>());
    }

    int frame = 0;
    for (auto _ : state) {
        for (const auto& [agent, animator] : figures) {
            if (frame % framesPerCrossing == 0) {
                agent->SetDestination(PlaceAcrossFrom(agent->GetTransform().Position().x, random));
            }
            // The velocity is the one left by the previous frame, as the agents move in RunFrame
            // below. At 3.5 m/s the parameter is 1.
            animator->SetFloat("Speed", glm::length(agent->Velocity()) / walkingSpeed);
        }
        // The simulated clock moves only here, before the frame that is to use the new time.
        clock.Advance(frameSeconds);
        runtime.RunFrame();
        ++frame;
    }
    // Guards against timing figures that stand idle, which would do less work; the last figure
    // stands for the rest.
    if (figures.back().second->StateName() != "Walk") state.SkipWithError("The figures are not walking");
}
BENCHMARK(WalkingFiguresFrame)->Unit(benchmark::kMillisecond)->Iterations(4 * framesPerCrossing);

}
