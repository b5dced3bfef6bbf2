/*
 * Checks when particles are born, hit and die, where they fly and how the two views draw them.
 * Systems are built from JSON and start when they become active. Counts are taken at times that
 * lie clear of a birth or death, so that frame rounding cannot change them.
 */
#include "engine/animation/particle_system.h"

#include "engine/animation/particle_renderer.h"
#include "engine/animation/ui_particles.h"
#include "support/engine/near.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Engine;
using ParticleSystemTest = RuntimeTest;

class HitCounter : public Component, public ParticleHitListener {
public:
    // Looks for the system among its children, so the system has to be built under the counter.
    // The particle that hits is still in the count.
    void OnParticleHit() override { living.push_back(GetComponentInChildren<ParticleSystem>()->ParticleCount()); }

    std::vector<int> living;
};

TEST_F(ParticleSystemTest, EmitsOnActivationAndLivesOnAfterStopping) {
    const auto object = Build(R"({"active": false, "ParticleSystem": {"loop": true, "rate": 10, "lifetime": 2}})");
    const auto system = object->GetComponent<ParticleSystem>();
    system->Play();
    EXPECT_FALSE(system->IsPlaying());

    object->SetActive(true);
    system->SetStartColour({1, 0, 0});
    // At 10 a second the fifteenth particle comes at about 1.5 seconds. Stop ends the births only:
    // that particle lives until about 3.5, which lies between the two checks below.
    Run(1.55s);
    system->Stop();
    EXPECT_EQ(system->ParticleCount(), 15);
    EXPECT_EQ(system->Particles()[0].colour, Colour(1, 0, 0));
    Run(1s);
    EXPECT_TRUE(system->IsPlaying());
    Run(1.1s);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, EveryParticleHitsOnceWhileItStillCounts) {
    Build(R"({"name": "Counter", "position": [300, 900, 0], "SphereCollider": {"radius": 40}})");
    // A target that does not exist must still give one hit for each particle.
    for (const std::string target : {"Counter", "Missing"}) {
        // With steps of 0.3 seconds several lifetimes can end in one frame, yet the count must
        // still fall by one for each hit.
        for (const Duration step : {Duration(1s / 60.0), Duration(0.3s)}) {
            frameTime = step;
            const auto counter = Spawn<HitCounter>();
            const auto object = Build(R"({"scale": 2, "ParticleSystem": {"burst": 4, "flat": true, "speed": [50, 200],
                "lifetime": [0.8, 1], "targetName": ")" +
                                          target + "\"}}",
                                      counter->GetGameObject());
            object->GetComponent<ParticleSystem>()->Play();
            Run(3s);
            EXPECT_THAT(counter->living, ::testing::ElementsAre(4, 3, 2, 1)) << target;
        }
    }
}

TEST_F(ParticleSystemTest, ParticlesFlyToTheirTarget) {
    const auto object = Build(R"({"scale": 2, "ParticleSystem": {"burst": 1, "target": "Bin"},
        "children": [{"name": "Bin", "position": [100, 0, 0], "BoxCollider": {}}]})");
    Run(0.98s);
    // The scale of 2 puts the Bin at x = 200 in the world; particle positions are in the system's
    // own space, where it is at 100.
    EXPECT_TRUE(IsNear(object->GetComponent<ParticleSystem>()->Particles()[0].position, {100, 0, 0}, 10));
}

TEST_F(ParticleSystemTest, BothViewsDrawTheLivingParticles) {
    const auto world = Build(R"({"ParticleSystem": {"burst": 3}, "ParticleRenderer": {}})");
    const auto ui = Build(R"({"Canvas": {}, "children": [{"ParticleSystem": {"burst": 2}, "UiParticles": {}}]})");
    const MeshBuilder& mesh = ui->GetComponentInChildren<UiParticles>()->GetCanvasRenderer().mesh;
    // Each particle is a quad of 4 vertices, so 3 give 12 and 2 give 8. After 1.2 seconds they are
    // gone and both meshes must be empty.
    for (const int share : {1, 0}) {
        Run(0.6s);
        EXPECT_EQ(std::ssize(world->GetComponent<ParticleRenderer>()->ListToDraw()->Vertices()), 12 * share);
        EXPECT_EQ(mesh.VertexCount(), 8 * share);
    }
}

}
}
