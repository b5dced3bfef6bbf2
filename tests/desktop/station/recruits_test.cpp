/*
 * Puts the recruits of a running station through changes of outfit and prop, spawning and pooling,
 * queues, exits and a roaming patrol, and checks the state the world shows afterwards. The base
 * fixture waits for recruits to turn up and can replace what one is doing with a small action
 * graph written in the test, often a long wait that keeps it still. A fixture derived from it adds
 * the patrol to the close combat area. Changes such as a destruction or a new prop are checked
 * after a short Run, so that the frames which carry them out have passed.
 */
#include <array>

#include "engine/camera/virtual_camera.h"
#include "engine/content/content.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/ui/camera/drag_camera_controller.h"
#include "game/world/actions/action_data_graph.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/nav_mesh_activity.h"
#include "game/world/buildings/progress_meter.h"
#include "game/world/buildings/queue.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_money_collect.h"
#include "game/world/characters/character_spawner.h"
#include "game/world/characters/special_characters.h"
#include "game/world/navigation/world_exit_controller.h"
#include "station_fixture.h"

namespace Game {
namespace {

// The unlock helper, the patrol and the payment check must all name the same area, so they share
// this one.
constexpr AreaId combat = AreaId::Area_CQC_01;

// Recruits are waited for rather than made, so a test gets them as the station itself sends them
// out.
class RecruitTest : public StationTest {
public:
    // Runs the station in steps of 0.05 s until the list is long enough: index 2 needs three
    // characters. The index counts those present now, so it can mean somebody else once one has
    // left; keep the Ref instead of asking again. The wait has no time limit and is cut short only
    // by a recorded failure, after which the index may lie past the end.
    Ref<Character> Recruit(size_t index = 0) {
        while (Character::AllCharacters().size() <= index && !HasFailure()) Run(0.05);
        return Character::AllCharacters().at(index);
    }

    // Interrupts the recruit's current actions with the given ones. `steps` is the JSON array
    // alone, as the object around it is added here. Steps that engage in an activity are given the
    // building to do it in.
    void Do(Character& recruit, const std::string& steps, const Ref<Building>& building = nullptr) {
        // The counter gives each graph of a test its own content name, steps1.json and then
        // steps2.json, so a later graph never shares a name with an earlier one.
        const std::string name = "steps" + std::to_string(++graphs) + ".json";
        recruit.InterruptActions(
            AddContent<ActionDataGraph>(name, R"({"type": "ActionDataGraph", "steps": )" + steps + "}"), building,
            nullptr);
    }

    // Returns the address of the mesh for comparison with BodyOf: two bodies are the same only if
    // they use the same mesh object, not merely an equal one.
    static const Engine::Mesh* Body(const Character& recruit) {
        return recruit.GetComponentInChildren<Engine::SkinnedMeshRenderer>()->SharedMesh().Get();
    }
    // Reads the mesh from the outfit's own model and not from anybody wearing it, which makes it
    // the expected side of the comparison.
    static const Engine::Mesh* BodyOf(const Outfit& outfit) {
        return outfit.Skin()->model->GetComponentInChildren<Engine::SkinnedMeshRenderer>()->SharedMesh().Get();
    }
    // Counts direct children of the mount point only, so an accessory built of several nested
    // objects is still one.
    static size_t Worn(const Character& recruit, AccessoryLocation at) {
        return recruit.GetMountPoint(at)->GetGameObject().Children().size();
    }

    // Starts again with each test, since the test framework makes a new fixture object for each.
    int graphs = 0;

    // The money comes first because an unlock has its price. The area is passed by its enum name,
    // as UnlockArea goes by a text id.
    void UnlockCombat() const {
        game->SetCurrency(1e4);
        game->UnlockArea(EnumName(combat));
    }
};

TEST_F(RecruitTest, RecruitsComeInSeveralLooksAndChangeOnlyIntoOutfitsTheyHave) {
    // The set holds each outfits object once, so two recruits of the same look add one entry; six
    // recruits have to bring at least three.
    OrderedSet<const CharacterOutfits*> kinds;
    for (size_t index = 0; index < 6; ++index) kinds.Add(Recruit(index)->GetWardrobe().outfits.Get());
    EXPECT_GE(std::ssize(kinds), 3);

    const Ref<Character> recruit = Recruit();
    // The test holds the outfits itself: SetOutfits(nullptr) further down takes them from the
    // recruit while `tactical` still refers into them.
    const Shared<CharacterOutfits> outfits = recruit->GetWardrobe().outfits;
    const Outfit& tactical = *outfits->GetOutfit(OutfitType::Secondary);
    EXPECT_EQ(Body(*recruit), BodyOf(*outfits->defaultOutfit));
    // This counts on all accessories of the default outfit being headgear; one meant for another
    // mount point would make the two numbers differ.
    EXPECT_EQ(Worn(*recruit, AccessoryLocation::Head), outfits->defaultOutfit->Accesories().size());

    Do(*recruit, R"([{"do": "ChangeOutfit", "outfitType": "Secondary"}, "EndGraph"])");
    Run(0.2);
    EXPECT_EQ(Body(*recruit), BodyOf(tactical));
    EXPECT_EQ(Worn(*recruit, AccessoryLocation::Head), 1u) << "the helmet in place of any other headgear";

    // Nobody has a third outfit, and a character may have no outfits at all.
    Do(*recruit, R"([{"do": "ChangeOutfit", "outfitType": "Third"}, "EndGraph"])");
    // The result is checked at the end together with that of the recruit without outfits: neither
    // request may change anything, so the secondary body and its single helmet must still be
    // there.
    Run(0.2);
    recruit->SetOutfits(nullptr);
    Do(*recruit, R"([{"do": "ChangeOutfit", "outfitType": "Default"}, "EndGraph"])");
    Run(0.2);
    EXPECT_EQ(Body(*recruit), BodyOf(tactical));
    EXPECT_EQ(Worn(*recruit, AccessoryLocation::Head), 1u);
}

TEST_F(RecruitTest, AppearanceQueriesFallBackToTheErrorCharacter) {
    // One box serves as the model of every look, because the test compares the outfits objects and
    // never their meshes.
    AddContent<GameObject>("plain.template.json", R"({"SkinnedMeshRenderer": "box"})");
    const auto looks = AddContent<CharacterAppearanceData>("looks.json", R"({"type": "CharacterAppearanceData",
        "errorCharacter": {"DefaultOutfit": {"skin": {"model": "plain"}}},
        "characters": [
          {"type": "Male_02", "outfits": {"DefaultOutfit": {"skin": {"model": "plain"}}}},
          {"type": "Female_01", "outfits": {"DefaultOutfit": {"skin": {"model": "plain"}}, "otherOutfits": [
            {"type": "Secondary", "skin": {"model": "plain"}}, {"type": "Third", "skin": {"model": "plain"}},
            {"type": "Secondary", "skin": {"model": "plain"}}]}},
          {"type": "Female_03", "outfits": {"DefaultOutfit": {"skin": {"model": "plain"}}}}]})");
    // Index 9 is past the three entries and is not clamped, so it gives the error character, whose
    // outfits are the measure for the checks that follow.
    const Shared<CharacterOutfits> error = looks->GetCharacter(9, false).outfits;
    ASSERT_TRUE(error);
    EXPECT_EQ(looks->ErrorOutfit(), error->defaultOutfit);
    // Clamping brings 9 down to 2, the last entry, Female_03, and raises -1 to 0, the first,
    // Male_02. Index 1 is within the list and finds Female_01 without it.
    for (const auto& [index, clamped, type] : {std::tuple(9, true, CharacterType::Female_03),
                                               {-1, true, CharacterType::Male_02},
                                               {1, false, CharacterType::Female_01}}) {
        EXPECT_EQ(looks->GetCharacter(index, clamped).outfits, looks->GetCharacter(type)) << index;
        // Without this check the one above would also pass if both lookups had fallen back to the
        // error character.
        EXPECT_NE(looks->GetCharacter(type), error);
    }
    // With three entries, 3 is the first index past the end.
    EXPECT_EQ(looks->GetCharacter(3, false).outfits, error);
    EXPECT_EQ(looks->GetCharacter(CharacterType::Male_01), error);

    const CharacterOutfits& several = *looks->GetCharacter(CharacterType::Female_01);
    // Female_01 lists two secondary outfits, first and third in its list, and the later one
    // counts.
    EXPECT_EQ(several.GetOutfit(OutfitType::Secondary), several.otherOutfits.back());
    // A missing outfit gives null, whereas a missing character gives the error character.
    EXPECT_EQ(several.GetOutfit(OutfitType::Fourth), nullptr);
}

// One prop at most in each hand, also after a sleep has taken everything off and left the wardrobe its old list.
TEST_F(RecruitTest, APropReplacesTheOneInTheSameHandAlsoAfterASleepClearedIt) {
    const Ref<Character> recruit = Recruit();
    recruit->EquipProp("pistol");
    // No frame runs between the two props, so the rifle has to displace a pistol that was equipped
    // only just before.
    recruit->EquipProp("rifle");
    Run(0.1);
    ASSERT_EQ(Worn(*recruit, AccessoryLocation::Right_Hand), 1u);
    EXPECT_EQ(recruit->GetMountPoint(AccessoryLocation::Right_Hand)->GetGameObject().Children().at(0)->Name(), "rifle");
    recruit->GetWardrobe().ClearEquipment();
    Run(0.1);
    ASSERT_EQ(Worn(*recruit, AccessoryLocation::Right_Hand), 0u);
    // The ram goes into the hand the rifle was cleared from, so an entry still kept for that hand
    // stands for a prop that is no longer there.
    EXPECT_NO_THROW(recruit->EquipProp("ram"));
    Run(0.1);
    EXPECT_EQ(Worn(*recruit, AccessoryLocation::Right_Hand), 1u);
}

// Two spawn points and three spawns: waits of 1 s and 2 s, 2 s, then 2 s before the pass and 2 s before the spawn.
TEST_F(RecruitTest, ASpawnerWaitsBeforeEachPassAndEachPointAndCountsAttemptsInAFullStation) {
    // The points lie one unit apart along x and the looks are taken in order, so both the place
    // and the look of each spawn can be foretold.
    const auto drop = AddContent<GameObject>(
        "drop.template.json", R"({"name": "Drop", "children": [{"name": "A"}, {"name": "B", "position": [1, 0, 0]}],
        "CharacterSpawner": {"characterPrefab": "@world/recruits/recruit", "characterSkins": "world/recruits/looks", "random": false,
                             "numberToSpawn": 3, "initialSpawnDelay": 1, "spawnDelay": 2, "spawnTransforms": ["A", "B"]}})");
    const auto looks = Engine::Slot<Engine::Content>().Load<CharacterAppearanceData>("world/recruits/looks");
    const Transform& helipad = Area(AreaId::Area_Helipad_01).GetTransform();
    const Ref<CharacterSpawner> spawner =
        Engine::Instantiate(*drop, {.position = helipad.Position()})->GetComponent<CharacterSpawner>();
    Run(0.1);

    // Shared with the callback below, which notes it as the time of a spawn. It grows only after a
    // step of 0.05 s has run, so a spawn carries the time at which its step began; the tolerance
    // of 0.11 s allows for two such steps.
    double elapsed = 0;
    std::vector<double> times;
    std::vector<Vector3> places;
    std::vector<const CharacterOutfits*> kinds;
    int done = 0;
    spawner->OnCharacterSpawned.Add(station.Get(), [&](Character& recruit) {
        times.push_back(elapsed);
        // Taken relative to the helipad, where the spawner stands, at the moment of the spawn and
        // before the recruit has walked anywhere.
        places.push_back(recruit.GetTransform().Position() - helipad.Position());
        kinds.push_back(recruit.GetWardrobe().outfits.Get());
    });
    spawner->OnSpawnDone.Add(station.Get(), [&] { ++done; });
    // Starts a round and steps through it. The loop resets `elapsed` after Spawn has been called,
    // so the times of each round count from zero.
    const auto spawnFor = [&](double seconds) {
        spawner->Spawn();
        for (elapsed = 0; elapsed < seconds; elapsed += 0.05) Run(0.05);
    };

    spawnFor(10);
    ASSERT_EQ(times.size(), 3u);
    // The first spawn comes at 1 + 2 = 3 s and the second point follows at 3 + 2 = 5 s. The second
    // pass starts over at the first point, at 5 + 2 + 2 = 9 s.
    constexpr std::array expected = {3.0, 5.0, 9.0};
    for (size_t spawn = 0; spawn < 3; ++spawn) {
        EXPECT_NEAR(times[spawn], expected[spawn], 0.11) << spawn;
        // The number of the spawn is also the index of its look: 0, 1, 2.
        EXPECT_EQ(kinds[spawn], looks->GetCharacter(static_cast<int>(spawn), true).outfits.Get());
    }
    // Only the differences between places are compared, so an offset common to all of them drops
    // out.
    EXPECT_NEAR(places[1].x - places[0].x, 1, 0.3) << "the second point";
    EXPECT_NEAR(places[2].x, places[0].x, 0.3) << "the first point again";
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(spawner->Spawning());

    // With no room for anybody the spawner must still go through its attempts and report the end,
    // or a listener waiting for OnSpawnDone would never hear from it.
    game->SetMaxSoldiers(0);
    spawnFor(10);
    EXPECT_EQ(times.size(), 3u);
    EXPECT_EQ(done, 2) << "every attempt counted, though none was made";
}

// A recruit that the pool hands out again must be among the others, where activities look for those who have left.
TEST_F(RecruitTest, ARecruitTakenFromThePoolAgainWalksAmongTheOthers) {
    // A template of the test's own: the station does not spawn from it, so the copy recycled below
    // is the one the next spawn finds.
    const auto walker = AddContent<Character>("walker.template.json", R"({"template": "world/recruits/recruit"})");
    const Transform& drop = Area(AreaId::Area_Helipad_01).GetTransform();
    Ref<Character> recruit = CharacterSpawner::Spawn(walker, drop.Position(), drop.Rotation(), *station, nullptr,
                                                     nullptr, nullptr, nullptr, Json());
    Run(0.1);
    ASSERT_EQ(recruit->GetTransform().Parent(), Character::CharactersRoot());
    Pool::Recycle(*recruit);
    Run(0.1);
    const Ref<Character> again = CharacterSpawner::Spawn(walker, drop.Position(), drop.Rotation(), *station, nullptr,
                                                         nullptr, nullptr, nullptr, Json());
    ASSERT_EQ(again, recruit) << "the parked copy";
    EXPECT_EQ(again->Target()->name, "Custom") << "a place, not the recruit";
    EXPECT_EQ(again->GetTransform().Parent(), Character::CharactersRoot());
    // Exactly once: the recruit has to leave the list when it is parked, or the second spawn would
    // add it a second time.
    EXPECT_EQ(std::ranges::count(Character::AllCharacters(), again), 1);
}

TEST_F(RecruitTest, AnActivityIsDrawnWithTheIconOfItsFirstWord) {
    Activity& desk = *Area(combat).Activities().front();
    const std::string name = desk.Name();
    // The icon name ends before the first space or underscore, whichever comes first: "Lane 2_b"
    // is cut at the space and "Range_A_1" at its first underscore. A name with neither stays
    // whole, and one that begins with a separator gives an empty name.
    for (const auto& [named, icon] :
         {std::pair("Desk_02 (1)", "Desk"), {"Lane 2_b", "Lane"}, {"Range_A_1", "Range"}, {"Mat", "Mat"}, {"_x", ""}}) {
        desk.SetName(named);
        EXPECT_EQ(desk.GetIconName(), icon) << named;
    }
    desk.SetName(name);
}

// A loose crowd draws each place by a bearing from the right and then a distance, so one seed gives one crowd.
TEST_F(RecruitTest, ALooseCrowdDrawsABearingAndThenADistanceForEachPlace) {
    const auto crowd = AddContent<GameObject>(
        "crowd.template.json", R"({"name": "Crowd", "QueueWithRandomPositions": {"numSpaces": 3, "randomRadius": 1}})");
    const Transform& helipad = Area(AreaId::Area_Helipad_01).GetTransform();
    const Ref<QueueWithRandomPositions> queue =
        Engine::Instantiate(*crowd, {.position = helipad.Position()})->GetComponent<QueueWithRandomPositions>();
    // The queue is made by the test and not with the area, so it has to be given its building and
    // station before anybody can join.
    queue->SetUp(Area(AreaId::Area_Helipad_01), *station);
    const Ref<Character> recruit = Recruit();
    Do(*recruit, R"([{"do": "Wait", "seconds": 1000}])");
    Run(0.1);

    // Draws the two numbers the queue is expected to draw, in the same order, and then seeds again
    // so that Enqueue meets them too. No frame may run between the second seeding and Enqueue,
    // since anything else that draws would shift the sequence.
    Engine::GetRandom().Seed(77);
    const float bearing = Engine::GetRandom().Range(0.0f, 360.0f);
    const float distance = Engine::GetRandom().Range(0.0f, 1.0f);
    // The bearing turns the rightward direction about the vertical axis: bearing 0 with distance
    // 0.5 lies half a unit to the right of the queue.
    const Vector3 expected =
        queue->GetTransform().Position() + FromEuler({0, bearing, 0}) * Direction::right * distance;
    Engine::GetRandom().Seed(77);
    queue->Enqueue(*recruit);
    // Only x and z are compared; the height of the place is left open.
    EXPECT_NEAR(queue->GetPosition(0).x, expected.x, 0.05f);
    EXPECT_NEAR(queue->GetPosition(0).z, expected.z, 0.05f);
}

// A ring made once the game runs is taken in by its holder, and from then on turns with the camera.
TEST_F(RecruitTest, ARingMadeLaterTurnsWithTheCamera) {
    const Ref<ProgressMeter> ring = Engine::Instantiate(*station->ProgressMeterPrefab());
    Run(0.1);
    ASSERT_EQ(ring->GetTransform().Parent()->Name(), "Progress Meters");
    const Ref<DragCameraController> camera = Engine::FindComponent<DragCameraController>();
    camera->GetTransform().SetRotation(FromEuler({50, 30, 0}));
    // Called directly after the camera is turned, so the check needs no further frame in which the
    // camera might move again.
    camera->RefreshProgressTimers();
    // The distance between two forward directions is 0 when they point the same way: the ring
    // looks along with the camera, not back at it.
    EXPECT_LT(glm::distance(ring->GetTransform().Forward(), camera->GetTransform().Forward()), 1e-4f);
}

// The coins float apart from the recruit, so they must go when the recruit goes.
TEST_F(RecruitTest, ARecruitThatIsDestroyedTakesItsCoinsWithIt) {
    const Ref<Character> recruit = Recruit();
    const Ref<CharacterMoneyCollect> coins = recruit->MoneyCollect();
    ASSERT_TRUE(coins);
    // Coins that were children of the recruit would be destroyed with it in any case, and the test
    // would show nothing.
    ASSERT_NE(coins->GetTransform().Parent().Get(), &recruit->GetTransform());
    EXPECT_TRUE(coins->GetTransform().Parent()->GetComponent<Engine::Canvas>()) << "a holder made for the coins";
    Engine::Destroy(recruit->GetGameObject());
    Run(0.1);
    // Nothing here resets the Ref; it tests false because the coins it referred to have been
    // destroyed.
    EXPECT_FALSE(coins);
}

// The pool's idle recruits are destroyed with their scene; one that has gone back to the pool is no longer counted.
TEST_F(RecruitTest, ARecruitRecycledAndThenDestroyedLeavesTheCountOnce) {
    const Ref<Character> recruit = Recruit();
    const int active = Character::NumberOfActiveCharacters();
    recruit->Recycle();
    EXPECT_EQ(Character::NumberOfActiveCharacters(), active - 1);
    EXPECT_FALSE(std::ranges::count(Character::AllCharacters(), recruit));
    // Destroyed at once and not at the end of a frame, so the count can be read on the next line.
    // If the destruction took the recruit off again, it would be active - 2.
    Engine::DestroyNow(recruit->GetGameObject());
    EXPECT_EQ(Character::NumberOfActiveCharacters(), active - 1);
}

// A graph may send a queued recruit away for good; the line must close up behind it and go on.
TEST_F(RecruitTest, ARecruitDestroyedInTheLineIsDroppedAndTheLineMovesOn) {
    Queue& desk = *Area(AreaId::Area_FrontDesk_01).Queues().at(0);
    // A paused desk serves nobody, so the line can grow.
    desk.Pause(true);
    // Waits until at least two places are taken: one recruit to destroy at the front and one to
    // move up behind it.
    ASSERT_TRUE(RunUntil(60, [&] { return desk.Spaces() <= desk.Size() - 2; }));
    Engine::Destroy(desk.Peek()->GetGameObject());
    Run(0.1);
    desk.Pause(false);
    ASSERT_FALSE(desk.IsEmpty());
    EXPECT_NE(desk.Peek(), nullptr);
    int served = 0;
    desk.FinishedWaiting.Add(station.Get(), [&](Building&, Queue&, Character&) { ++served; });
    // A recruit at the front does not yet prove that the line runs, so somebody has to finish
    // waiting as well.
    EXPECT_TRUE(RunUntil(20, [&] { return served > 0; }));
}

// A line keeps a quick list of who is on the way to it, which must follow the line through every change.
TEST_F(RecruitTest, ALineCountsEachRecruitOnItsWayOnceThroughEveryChange) {
    Queue& desk = *Area(AreaId::Area_FrontDesk_01).Queues().at(0);
    desk.Pause(true);
    std::vector<Ref<Character>> recruits;
    // The long wait comes before the removal: a recruit still following its own graph could join
    // the line again afterwards.
    for (size_t index = 0; index < 4; ++index) {
        recruits.push_back(Recruit(index));
        Do(*recruits[index], R"([{"do": "Wait", "seconds": 1000}])");
        desk.RemoveCharacterFromQueue(*recruits[index]);
    }
    // Taken once the four are off the line, so that the changes below can be counted from it.
    const int spaces = desk.PotentialSpaces();
    for (const Ref<Character>& recruit : recruits) {
        desk.Enqueue(*recruit);
        // Joining again must change nothing: eight calls for four recruits take four places.
        desk.Enqueue(*recruit);
    }
    EXPECT_EQ(desk.PotentialSpaces(), spaces - 4);
    desk.RemoveCharacterFromQueue(*recruits[0]);
    // The second removal finds nobody and must not free another place.
    desk.RemoveCharacterFromQueue(*recruits[0]);
    EXPECT_EQ(desk.PotentialSpaces(), spaces - 3);
    desk.Enqueue(*recruits[0]);
    EXPECT_EQ(desk.PotentialSpaces(), spaces - 4);

    // Destroyed without being taken off the line first, so the line has to notice by itself.
    Engine::Destroy(recruits[1]->GetGameObject());
    Run(0.1);
    const std::vector<Ref<Character>> removed = desk.ForceRemove();
    // Index 1 is left out, as that recruit is gone; the check after this one makes sure no empty
    // entry is handed back in its stead.
    for (const size_t index : {0, 2, 3}) EXPECT_EQ(std::ranges::count(removed, recruits[index]), 1) << index;
    EXPECT_EQ(std::ranges::count(removed, nullptr), 0);
    desk.Enqueue(*recruits[2]);
    desk.Enqueue(*recruits[2]);
    // ForceRemove has emptied the line, so a single recruit who joined twice leaves Size() - 1
    // places.
    EXPECT_EQ(desk.PotentialSpaces(), desk.Size() - 1);
}

// Each recruit on its way to a line hears once, of itself, whether it got a place; a waiter that was replaced or taken
// out hears nothing.
TEST_F(RecruitTest, EachRecruitOnItsWayToALineIsToldOnlyOfItsOwnTurn) {
    // Both outcomes go into one list, because the test asks who was told and how often, not
    // whether there was a place.
    struct Waiter : Tracked, Queue::Waiter {
        void OnJoined(Queue&, Character& character) override { told.push_back(&character); }
        void OnNotJoined(Queue&, Character& character) override { told.push_back(&character); }
        void OnFinishedWaiting(Building&, Queue&, Character&) override {}
        std::vector<const Character*> told;
    };
    Queue& desk = *Area(AreaId::Area_FrontDesk_01).Queues().at(0);
    desk.Pause(true);
    std::array<Waiter, 4> waiters;
    Waiter replaced, removed;
    std::vector<Ref<Character>> recruits;
    for (size_t index = 0; index < waiters.size(); ++index) {
        const Ref<Character> recruit = Recruit(index);
        Do(*recruit, R"([{"do": "Wait", "seconds": 1000}])");
        // The first recruit gets `replaced` and then its real waiter, which must take over from
        // it. All waiters are in place before anybody is enqueued, so no answer can come too
        // early.
        desk.AddWaiter(*recruit, index == 0 ? replaced : waiters[index]);
        if (index == 0) desk.AddWaiter(*recruit, waiters[index]);
        recruits.push_back(recruit);
    }
    const Ref<Character> leaving = Recruit(waiters.size());
    Do(*leaving, R"([{"do": "Wait", "seconds": 1000}])");
    desk.AddWaiter(*leaving, removed);
    // Taken out before its recruit joins the line, so the fifth recruit has nobody to tell.
    desk.RemoveWaiter(leaving.Get(), removed);
    for (const Ref<Character>& recruit : recruits) desk.Enqueue(*recruit);
    desk.Enqueue(*leaving);

    ASSERT_TRUE(RunUntil(
        60, [&] { return std::ranges::all_of(waiters, [](const Waiter& waiter) { return !waiter.told.empty(); }); }));
    // Runs on after each waiter has heard something, to give a second call or one about another
    // recruit the time to arrive and spoil the lists.
    Run(1);
    for (size_t index = 0; index < waiters.size(); ++index) {
        EXPECT_EQ(waiters[index].told, std::vector<const Character*>{recruits[index].Get()}) << index;
    }
    EXPECT_TRUE(replaced.told.empty());
    EXPECT_TRUE(removed.told.empty());
}

TEST_F(RecruitTest, AnExitForgetsTheRecruitsThatHaveGoneAndLetsGoOfThoseItGivesUp) {
    const Ref<WorldExitController> exit = station->WorldExitControllers().at(0);
    const Ref<Character> first = Recruit(0);
    const Ref<Character> second = Recruit(1);
    // A recruit the exit does not know is refused and must not be linked to the exit by the
    // attempt.
    EXPECT_FALSE(exit->Remove(*second)) << "one that is not leaving";
    EXPECT_FALSE(second->CurrentExitController());

    ASSERT_TRUE(exit->Add(*first));
    EXPECT_EQ(first->CurrentExitController(), exit);
    Engine::Destroy(first->GetGameObject());
    Run(0.1);
    exit->Add(*second);
    // The destroyed recruit has dropped out by the time the next one has been added, so only the
    // second is counted.
    EXPECT_EQ(exit->Characters().size(), 1u);

    // The result is false here too, as for the recruit that was not leaving; what shows that the
    // exit let go is the cleared link checked next.
    EXPECT_FALSE(exit->Remove(*second)) << "one that is leaving";
    EXPECT_FALSE(second->CurrentExitController());
    EXPECT_FALSE(exit->CanRemove(*second));
}

TEST_F(RecruitTest, ARecruitLeavesByTheNearestExitOfTheHighestPriorityButNeverByTheSubway) {
    const Ref<Character> recruit = Recruit();
    const Vector3 here = recruit->GetTransform().Position();
    // Places an exit `away` units along x from the recruit, so distance and priority can be set
    // against each other.
    const auto addExit = [&](const std::string& id, int priority, float away) {
        const auto exit =
            AddContent<GameObject>(id + ".template.json", R"({"DemoExitController": {"id": ")" + id +
                                                              R"(", "priority": )" + std::to_string(priority) +
                                                              R"(, "actionGraph": "world/graphs#leave",
                "waypoints": [{"id": "exit", "transform": "."}]}})");
        const auto made =
            Engine::Instantiate(*exit, {.position = here + Vector3(away, 0, 0)})->GetComponent<WorldExitController>();
        // Set up before the station is told of it, so that no recruit can be sent to an exit that
        // is not ready.
        made->Setup(*game);
        station->AddWorldExitController(*made);
        return made;
    };
    // Of the four it has the highest priority, and it is nearer than both exits of priority 5, so
    // only being the subway can keep it from being chosen.
    addExit("subwayExit", 9, 0.5f);
    const Ref<WorldExitController> far = addExit("far", 5, 6);
    const Ref<WorldExitController> near = addExit("near", 5, 3);
    const Ref<WorldExitController> low = addExit("low", 1, 0.2f);

    // Without arguments, priority 5 beats the closer exit of priority 1, and of the two with 5 the
    // one at 3 units beats the one at 6. An id picks its exit whatever the distance. Asking for
    // priority 1 gives `low`, and asking for 7, which none of the four has, gives no exit.
    for (const auto& [leave, expected] :
         std::initializer_list<std::pair<std::function<void(Character&)>, Ref<WorldExitController>>>{
             {[](Character& who) { who.ExitWorld(); }, near},
             {[](Character& who) { who.ExitWorld("far"); }, far},
             {[](Character& who) { who.ExitWorld(1, true); }, low},
             {[](Character& who) { who.ExitWorld(7, false); }, nullptr}}) {
        // Cleared each time, so that the result belongs to this call; otherwise the last case
        // would find the exit of the one before.
        recruit->SetCurrentExitController(nullptr);
        leave(*recruit);
        EXPECT_EQ(recruit->CurrentExitController(), expected);
    }
}

TEST_F(RecruitTest, TheCameraFollowsAVisitorAndClosesInWhileItTrains) {
    const auto vip =
        AddContent<VIPCharacter>("vip.template.json", R"({"template": "world/recruits/recruit", "Character": null,
        "VIPCharacter": {"controller": ".", "walkZoom": 12, "activityZoom": 5, "zoomDamping": 3}})");
    const Ref<Engine::FollowZoom> zoom =
        Engine::FindComponent<DragCameraController>()->GetComponent<Engine::FollowZoom>();
    // Read before the visitor exists, because the visitor puts in its own damping of 3 and this
    // value has to be back once it is gone.
    const float damping = zoom->damping;
    const Transform& drop = Area(AreaId::Area_Helipad_01).GetTransform();
    const Ref<Character> visitor = CharacterSpawner::Spawn(vip, drop.Position(), drop.Rotation(), *station, nullptr,
                                                           nullptr, nullptr, nullptr, Json());
    Run(0.1);
    EXPECT_EQ(zoom->width, 12);
    EXPECT_EQ(zoom->damping, 3);

    // The width of 5 is the visitor's activityZoom. The wait is long because it first has to walk
    // to an activity.
    EXPECT_TRUE(RunUntil(120, [&] { return zoom->width == 5; })) << "it trains";
    EXPECT_TRUE(RunUntil(60, [&] { return zoom->width == 12; })) << "it has finished";
    Engine::Destroy(visitor->GetGameObject());
    Run(0.1);
    EXPECT_EQ(zoom->damping, damping);
}

// Gives the tests a patrol with a known number of slots, speed factor and tool, so its effects on
// a recruit can be worked out exactly.
class RoamingTest : public RecruitTest {
public:
    /// Beside the first lane of close combat: a yard to roam, a goal to face and a pistol to carry, for `slots`.
    Ref<NavMeshActivity> AddPatrol(int slots) {
        // One graph for each slot, joined by commas with none before the first. Each starts the
        // activity's timer and ends.
        std::string graphs;
        for (int slot = 0; slot < slots; ++slot)
            graphs += std::string(slot ? ", " : "") + R"({"steps": ["StartActivityTimer", "EndGraph"]})";
        // The duration of 100 s is longer than the tests let the patrol run, so it ends only when
        // they call EndActivity.
        const auto patrol =
            AddContent<GameObject>("patrol.template.json", R"({"name": "Patrol", "position": [-1.6, 0, -1.4],
        "children": [{"name": "Goal", "position": [0, 0, 5]}, {"name": "Yard", "position": [0, 0, 2.5], "BoxCollider": {"size": [3, 1, 3]}}],
        "NavMeshActivity": {"activityDuration": 100, "startPoint": ".", "targetGoal": "Goal", "movementArea": "Yard",
            "minStopDelay": 0.2, "stopDelay": 0.4, "walkSpeedMultiplier": 0.5,
            "equipment": [{"itemPrefab": "@world/tools/pistol", "parentTransform": "Hand"}],
            "actionGraphs": [)" + graphs + "]}}");
        const Ref<GameObject> unlocked = Area(combat).GetGameObject().FindChild("Unlocked");
        const Ref<NavMeshActivity> roaming =
            Engine::Instantiate(*patrol, {.parent = unlocked})->GetComponent<NavMeshActivity>();
        // The patrol already hangs under "Unlocked" at this point, so it is in place when the area
        // opens.
        UnlockCombat();
        roaming->Setup(Area(combat));
        // Keeps the area's first activity from taking the recruits that are meant for the patrol.
        Area(combat).Activities().front()->SetBusy(true);
        return roaming;
    }
};

TEST_F(RoamingTest, ARoamingActivityArmsAndSlowsItsRecruitsAndAlwaysPays) {
    const Ref<NavMeshActivity> roaming = AddPatrol(1);

    int payments = 0;
    const Ref<Character> recruit = Recruit();
    recruit->GetGameObject().AddComponent<NavMeshActivityEventListener>();
    // The rest of the station may go on earning, so only payments by this recruit in this area
    // count.
    game->ProductHasProcessed.Add(game.Get(), [&](int, double, const Ref<Engine::Object>& payer, AreaId area) {
        payments += area == combat && payer == recruit.Get();
    });
    Do(*recruit, R"(["EngageInActivity", "EndGraph"])", Area(combat));
    ASSERT_TRUE(RunUntil(60, [&] { return roaming->HasEngaged(*recruit); }));
    const float walking = recruit->AgentSpeed();
    ASSERT_FALSE(roaming->Started());
    // The speed changes between engaging and the start, which tells two rules apart. The patrol
    // slows the recruit from the speed it has at the start, but at the end gives back the one it
    // had on engaging. With a walking speed of 2 the recruit starts from 4, roams at 4 * 0.5 times
    // the activity's multiplier, and ends at 2.
    recruit->SetAgentSpeed(walking * 2);
    ASSERT_TRUE(RunUntil(60, [&] { return roaming->Started(); }));

    EXPECT_EQ(Worn(*recruit, AccessoryLocation::Right_Hand), 1u);
    EXPECT_NEAR(recruit->AgentSpeed(), walking * 2 * 0.5f * roaming->SpeedMultiplier(), 1e-4f) << "of its speed then";
    EXPECT_TRUE(RunUntil(30, [&] { return recruit->DistanceTo(roaming->GetTransform().Position()) > 1; }))
        << "it roams the yard";

    // The flag is false here, unlike in the other patrol tests, and the patrol has not run its
    // time; the payment must come all the same.
    roaming->EndActivity(std::nullopt, false);
    Run(0.1);
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(Worn(*recruit, AccessoryLocation::Right_Hand), 0u);
    EXPECT_FLOAT_EQ(recruit->AgentSpeed(), walking);
    EXPECT_TRUE(recruit->GetComponent<NavMeshActivityEventListener>()) << "until the activity is free again";
    Run(3.1);
    EXPECT_FALSE(recruit->GetComponent<NavMeshActivityEventListener>());
}

// A recruit that leaves a running patrol is the patrol's no longer: its end and speed changes pass it by, and the
// one that stays gets back its own speed, not the speed of the slot it has moved into.
TEST_F(RoamingTest, ARecruitThatLeavesARunningPatrolIsNoLongerSlowedOrRestored) {
    const Ref<NavMeshActivity> roaming = AddPatrol(2);
    const Ref<Character> leaver = Recruit(0);
    const Ref<Character> stayer = Recruit(1);
    // The two speeds must differ, or giving the stayer the wrong one back would go unnoticed.
    leaver->SetAgentSpeed(leaver->AgentSpeed() * 2);
    for (const Ref<Character>& recruit : {leaver, stayer}) {
        recruit->GetGameObject().AddComponent<NavMeshActivityEventListener>();
        Do(*recruit, R"(["EngageInActivity", "EndGraph"])", Area(combat));
    }
    ASSERT_TRUE(RunUntil(60, [&] { return roaming->HasEngaged(*leaver) && roaming->HasEngaged(*stayer); }));
    ASSERT_EQ(roaming->FirstCharacter(), leaver) << "the leaver's slot is the one the stayer moves into";
    const float stayerSpeed = stayer->AgentSpeed();
    ASSERT_NE(leaver->AgentSpeed(), stayerSpeed);
    ASSERT_TRUE(RunUntil(60, [&] { return roaming->Started(); }));

    // Leaves as a recruit does that goes back to the pool: switched off and no longer under the
    // root of the characters, which is where the patrol looks for its own.
    leaver->GetGameObject().SetActive(false);
    leaver->GetGameObject().SetParent(nullptr);
    Run(0.1);
    ASSERT_FALSE(roaming->HasEngaged(*leaver));
    // A mark of the test's own: if the refresh or the end of the patrol still reached this
    // recruit, the speed would no longer be 1.
    leaver->SetAgentSpeed(1);
    roaming->RefreshSpeedMultiplier();
    roaming->EndActivity(std::nullopt, true);
    EXPECT_FLOAT_EQ(leaver->AgentSpeed(), 1);
    // If the stayer walks at 2 and the leaver at 4, restoring by slot would leave the stayer at 4.
    EXPECT_FLOAT_EQ(stayer->AgentSpeed(), stayerSpeed);
}

// A speed-up reaches a patrol's recruits only while they roam: given on their way in it would be applied twice at the
// start, and given after the end it would send them off at the roaming pace.
TEST_F(RoamingTest, ASpeedUpReachesRoamingRecruitsOnlyWhileThePatrolRuns) {
    const Ref<NavMeshActivity> roaming = AddPatrol(1);
    const Ref<Character> recruit = Recruit();
    Do(*recruit, R"(["EngageInActivity", "EndGraph"])", Area(combat));
    ASSERT_TRUE(RunUntil(60, [&] { return roaming->HasEngaged(*recruit); }));
    ASSERT_FALSE(roaming->Started());
    // Read before any speed-up is set, as the base for all the speeds expected below.
    const float walking = recruit->AgentSpeed();
    station->SetSpeedupMultiplier(3);
    EXPECT_FLOAT_EQ(recruit->AgentSpeed(), walking) << "on its way in";

    ASSERT_TRUE(RunUntil(60, [&] { return roaming->Started(); }));
    EXPECT_NEAR(recruit->AgentSpeed(), walking * 0.5f * roaming->SpeedMultiplier(), 1e-4f) << "at the start";
    station->SetSpeedupMultiplier(5);
    // The speed is worked out from the walking speed anew each time. Laid on the speed already
    // slowed, the factor of 0.5 would count twice and leave a quarter.
    EXPECT_NEAR(recruit->AgentSpeed(), walking * 0.5f * roaming->SpeedMultiplier(), 1e-4f) << "while it roams";

    roaming->EndActivity(std::nullopt, true);
    // The patrol is over, so this change must pass the recruit by and leave the speed it was given
    // back.
    station->SetSpeedupMultiplier(1);
    EXPECT_FLOAT_EQ(recruit->AgentSpeed(), walking) << "once it has finished";
}

}
}
