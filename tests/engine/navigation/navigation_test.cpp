/*
 * Builds walkable surfaces from scene descriptions and sends agents across them, in simulated
 * time. Most tests share the fixture's yard and its one agent: they set a destination, run frames
 * until the path is gone, then compare the position. SetDestination only asks for a path and the
 * search happens in a later frame, so distance and status mean something only after a frame has
 * run. The last tests add crowds to check how searches are shared out and whether a run can be
 * repeated exactly.
 */
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_mesh.h"
#include "support/engine/near.h"
#include "support/engine/runtime_test.h"

namespace Testing {
namespace {

using namespace Engine;

/// A yard split by a thin wall, with a staff door (area 1) in the middle and a gap at the far end, and an island.
class NavigationTest : public RuntimeTest {
public:
    NavigationTest() {
        // Floors and obstacles read as least x, least z, greatest x, greatest z, and a fifth
        // number on a floor is its area. The wall lies on x = 0 and leaves z from -2 to 2 for the
        // door and z from 16 to 20 for the gap. The agent is listed before the surface and one
        // unit above the floor, so it has to find the ground whatever the loading order.
        AddFile("yard.scene.json", R"({"objects": [
            {"name": "Early", "position": [-5, 1, 0], "NavigationAgent": {}},
            {"NavigationSurface": {"includeInactive": true,
                "floors": [[-20, -20, 20, 20], [-1, -2, 1, 2, 1], [30, -2, 34, 2]],
                "obstacles": [[0, -20, 0, -2], [0, 2, 0, 16]]}},
            {"name": "Locked", "active": false, "position": [10, 0, 10], "scale": 4,
             "NavigationShapes": {"obstacles": [{}]}}]})");
        scene = LoadScene("yard");
        agent = FindComponent<NavigationAgent>();
    }

    Vector3 Position() const { return agent->GetTransform().Position(); }
    // An agent drops its path on arrival, but also when no way was found, so callers check the
    // position or the status afterwards.
    bool Arrive() {
        return RunUntil(30s, [&] { return !agent->HasPath(); });
    }

    Ref<Scene> scene;
    Ref<NavigationAgent> agent;
};

TEST(NavigationMeshTest, RefusesFloorsThatReachTooFarForTheGrid) {
    // At 0.2 to a cell, 1e6 already means five million cells along a side. Infinity and NaN have
    // to be refused before a size is worked out from them; NaN fails ordinary comparisons, so a
    // plain "greater than" test would let it through.
    for (const float far : {1.8e19f, 1e6f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        NavigationGeometry geometry{.cellSize = 0.2f, .agentRadius = 0.3f, .agentHeight = 2, .stepHeight = 0.3f};
        geometry.floors.push_back({.corners = {{{-1, 0, -1}, {-1, 0, far}, {far, 0, far}, {far, 0, -1}}}});
        EXPECT_THAT([&] { NavigationMesh mesh(geometry); },
                    testing::ThrowsMessage<InvalidOperationError>(testing::HasSubstr("too far for the grid")))
            << far;
    }
}

TEST_F(NavigationTest, FindsTheNearestPointBeforeAnythingWakes) {
    // The agent was placed at height 1 and already stands on the floor, though no frame has run.
    EXPECT_TRUE(IsNear(Position(), {-5, 0, 0}, 0.01f));
    // The search distance counts height as well: 15 above the floor is within 20, while 25 above
    // is not.
    EXPECT_TRUE(IsNear(Navigation::NearestPoint({5, 15, 5}, 20).value(), {5, 0, 5}, 0.01f));
    EXPECT_FALSE(Navigation::NearestPoint({5, 25, 5}, 20));
    // The building is inactive, but includeInactive makes its obstacle count. Scaled by 4, it
    // leaves no floor within 2 of its centre.
    EXPECT_FALSE(Navigation::NearestPoint({10, 0, 10}, 2)) << "inside the locked building";
    // Mask 0b10 admits area 1 alone, which is the door. Its floor spans x from -1 to 1, so the
    // nearest place to x = 5 is x = 1, give or take about a grid cell.
    EXPECT_TRUE(IsNear(Navigation::NearestPoint({5, 0, 0}, 10, 0b10).value(), {1, 0, 0}, 0.25f));

    Slot<Scenes>().Unload(scene);
    RunFrames(2);
    EXPECT_FALSE(Navigation::NearestPoint({5, 0, 5}, 20));
}

TEST_F(NavigationTest, WalksTurnsAndComesToRest) {
    EXPECT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent->HasPath() && agent->IsPathPending());
    // Until the search has run the length is unknown, and infinity keeps a waiting agent from
    // looking as if it had arrived.
    EXPECT_EQ(agent->RemainingDistance(), infinity);
    Run(1s);
    EXPECT_TRUE(IsNear(agent->Velocity(), {3.5f, 0, 0}, 0.01f));
    EXPECT_TRUE(IsNear(agent->GetTransform().Forward(), {1, 0, 0}, 0.01f));
    // The way through the door is straight along x, so the distance left is simply the difference
    // in x.
    EXPECT_NEAR(agent->RemainingDistance(), 5 - Position().x, 0.01f);

    agent->SetStopped(true);
    const Vector3 halted = Position();
    Run(1s);
    // Compared exactly, because a stopped agent must not drift at all. It keeps its path, which is
    // why the walk can go on below without a new destination.
    EXPECT_EQ(Position(), halted);
    EXPECT_EQ(agent->Velocity(), Vector3());

    agent->SetStopped(false);
    EXPECT_TRUE(Arrive());
    EXPECT_TRUE(IsNear(Position(), {5, 0, 0}, 0.01f));
    EXPECT_EQ(agent->Velocity(), Vector3());
}

TEST_F(NavigationTest, TheAreaMaskClosesTheDoor) {
    agent->SetDestination({5, 0, 0});
    RunFrames();
    // Mask 1 admits area 0 only, so the path through the door no longer holds. It is marked stale
    // at once and searched again in the next frame.
    agent->SetAreaMask(1);
    EXPECT_TRUE(agent->IsPathStale());
    RunFrames();
    EXPECT_FALSE(agent->IsPathStale());
    // The detour rounds the wall's end at z = 16: from (-5, 0) to (0, 16) is about 16.8, and as
    // much again on the other side, about 33.5 in all. The way through the door would be 10.
    EXPECT_GT(agent->RemainingDistance(), 33);
    EXPECT_TRUE(Arrive());
    EXPECT_TRUE(IsNear(Position(), {5, 0, 0}, 0.01f));
}

TEST_F(NavigationTest, GoesAsNearAsItCan) {
    // The island starts at x = 30 and the yard ends at x = 20, with nothing between. The agent
    // walks to the edge nearest the goal and reports a partial path.
    agent->SetDestination({32, 0, 0});
    EXPECT_TRUE(Arrive());
    EXPECT_EQ(agent->GetPathStatus(), PathStatus::Partial);
    EXPECT_GT(Position().x, 19);

    // This goal is too far from any floor to be matched to one, so the agent gets no path at all,
    // not even a partial one.
    agent->SetDestination({500, 0, 0});
    RunFrames();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->GetPathStatus(), PathStatus::Invalid);
}

TEST_F(NavigationTest, StartsFromWhereItWasPutAndKeepsItsStoppingDistance) {
    agent->SetDestination({5, 0, 0});
    EXPECT_TRUE(agent->Warp({-10, 0, -10}));
    EXPECT_FALSE(agent->HasPath());

    // The transform is moved directly, without Warp, and the next path has to start from there.
    // With a stopping distance of 2, a goal at z = 10 ends the walk at z = 8.
    agent->GetTransform().SetPosition({-10, 0, 5});
    agent->SetStoppingDistance(2);
    agent->SetDestination({-10, 0, 10});
    EXPECT_TRUE(RunUntil(2s, [&] { return !agent->HasPath(); }));
    EXPECT_TRUE(IsNear(Position(), {-10, 0, 8}, 0.01f));
}

TEST_F(NavigationTest, AnAgentPutOnAnotherSurfaceByHandWalksThere) {
    Build(R"({"position": [100, 0, 0], "NavigationSurface": {"floors": [[-5, -5, 5, 5]]}})");
    agent->SetDestination({-5, 0, 5});
    EXPECT_TRUE(Arrive());
    // The two surfaces do not touch, so the agent must notice which one it now stands on. If it
    // still searched the yard, the goal at x = 100 could not be reached.
    agent->GetTransform().SetPosition({100, 0, -4});
    EXPECT_TRUE(agent->SetDestination({100, 0, 4}));
    EXPECT_TRUE(Arrive());
    EXPECT_TRUE(IsNear(Position(), {100, 0, 4}, 0.01f));
    EXPECT_EQ(agent->GetPathStatus(), PathStatus::Complete);
}

TEST_F(NavigationTest, FollowsARamp) {
    Build(R"({"position": [100, 0, 0], "NavigationSurface": {"floors": [[-3, -10, 3, 0]]}, "children": [
        {"rotation": [-15, 0, 0], "NavigationShapes": {"floors": [[-3, 0, 3, 10]]}}]})");
    agent->Warp({100, 0, -8});
    agent->SetDestination({100, 2.1f, 8});
    float worst = 0;
    EXPECT_TRUE(RunUntil(10s, [&] {
        // The ground is level up to z = 0 and then rises at 15 degrees, so at z = 8 it is 8 *
        // tan(15°), about 2.14 high. The worst gap is gathered in each frame, since a check at the
        // end alone would miss an agent that cut through the bend.
        const float ground = std::max(Position().z, 0.0f) * std::tan(15 * degreesToRadians);
        worst = std::max(worst, std::abs(Position().y - ground));
        return !agent->HasPath();
    }));
    EXPECT_NEAR(Position().z, 8, 0.1f);
    EXPECT_LT(worst, 0.2f);
}

TEST_F(NavigationTest, ACrowdSettingOffTogetherTakesTurnsForItsPaths) {
    constexpr int share = NavigationAgent::pathSearchesPerFrame;
    const auto placeOf = [](int i) { return Vector3(-15 + i % 10 * 1.5f, 0, -15 + i / 10 * 1.5f); };
    agent->SetDestination({-5, 0, 15});
    Run(1s);
    const Vector3 pace = agent->Velocity();
    ASSERT_TRUE(IsNear(pace, {0, 0, 3.5f}, 0.01f));

    std::vector<Ref<NavigationAgent>> crowd;
    // Enough walkers for two full frames of searches and ten left over, so the third frame has to
    // serve those ten and the fixture's agent.
    for (int i = 0; i < 2 * share + 10; ++i) {
        crowd.push_back(Spawn<NavigationAgent>());
        crowd[i]->Warp({-18, 0, 18 - i * 0.25f});
        crowd[i]->SetDestination(placeOf(i));
    }
    // Asked last, so it waits longest, and it keeps walking the way it went meanwhile.
    agent->SetDestination({5, 0, 0});
    const auto pending = [&] {
        std::vector<bool> flags;
        for (const auto& walker : crowd) flags.push_back(walker->IsPathPending());
        return flags;
    };
    for (int frame = 1; frame <= 2; ++frame) {
        RunFrames();
        const std::vector<bool> flags = pending();
        // Searches are served in the order asked: after frame 1 the first share of walkers have
        // paths, after frame 2 the first two shares.
        for (int i = 0; i < std::ssize(crowd); ++i) EXPECT_EQ(flags[i], i >= frame * share) << frame << ' ' << i;
        EXPECT_TRUE(agent->IsPathPending());
        EXPECT_TRUE(IsNear(agent->Velocity(), pace, 0.01f));
    }
    RunFrames();
    EXPECT_FALSE(agent->IsPathPending());
    EXPECT_TRUE(std::ranges::none_of(pending(), std::identity()));

    EXPECT_TRUE(RunUntil(20s, [&] {
        return !agent->HasPath() && std::ranges::none_of(crowd, [](const auto& walker) { return walker->HasPath(); });
    }));
    EXPECT_TRUE(IsNear(Position(), {5, 0, 0}, 0.01f));
    for (int i = 0; i < std::ssize(crowd); ++i)
        EXPECT_TRUE(IsNear(crowd[i]->GetTransform().Position(), placeOf(i), 0.01f)) << i;
}

TEST_F(NavigationTest, ACrowdFillsDenseQueuesAlikeForOneSeed) {
    frameTime = 0.1s;
    // Five columns of a hundred places, 0.25 apart: walker 0 goes to (14, -10), walker 99 to (14,
    // 14.75) and walker 100 to (15, -10).
    const auto placeOf = [](int i) { return Vector3(14 + i / 100, 0, -10 + i % 100 * 0.25f); };
    const auto walk = [&] {
        std::vector<Ref<NavigationAgent>> crowd;
        for (int i = 0; i < 500; ++i) {
            crowd.push_back(Spawn<NavigationAgent>());
            // Walkers start left of the wall and their places are right of it, so the whole crowd
            // has to squeeze past it.
            crowd[i]->Warp({GetRandom().Range(-19.0f, -2.0f), 0, GetRandom().Range(-19.0f, 19.0f)});
            crowd[i]->SetDestination(placeOf(i));
        }
        Run(5s);
        // Positions are noted while the crowd is still jostling, where the smallest difference
        // between two runs shows up. The final places are checked only to within 0.5 and would
        // hide it.
        std::vector<Vector3> onTheWay;
        for (const auto& walker : crowd) onTheWay.push_back(walker->GetTransform().Position());
        Run(20s);
        for (int i = 0; i < 500; ++i) {
            EXPECT_TRUE(IsNear(crowd[i]->GetTransform().Position(), placeOf(i), 0.5f));
            EXPECT_EQ(crowd[i]->Velocity(), Vector3());
        }
        return onTheWay;
    };

    const std::vector<Vector3> first = walk();
    Relaunch();
    LoadScene("yard");
    // The positions are compared exactly. The runs can match only if Relaunch also starts the
    // random numbers again from the same seed, since the starting places are drawn from them.
    EXPECT_TRUE(walk() == first);
}

}
}
