/*
 * Checks the populators that put sprites, colours and fill amounts on images. Each test opens a
 * small panel, sets the node and lets frames run before it reads the image, since the populators
 * bring the views up to date as frames pass. The animated cases count those frames and compare
 * them with the expected timing.
 */
#include <cmath>
#include <set>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "framework/ui/populators/ui_populator.h"
#include "framework/ui/widgets/zelvoran_image.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

using ::testing::HasSubstr;

// Makes the given number of sprites on one small texture. They look alike but are separate
// objects, so comparing references tells which frame is on show.
SpriteArray Frames(int count) {
    const auto texture = Engine::CreateAsset<Engine::Texture>(Engine::Picture(4, 4));
    auto frames = MakeShared<std::vector<Shared<Engine::Sprite>>>();
    for (int frame = 0; frame < count; ++frame) frames->push_back(Engine::Sprite::Create(texture));
    return frames;
}

TEST_F(PopulatorTest, AManualSequenceKeepsItsIndexInsideTheFramesOfTheToolkitImage) {
    OpenNodes(R"({"type": "UiDataStorageNodeImageSequence", "name": "flip"})",
              R"({"name": "Flip", "rect": {}, "Image": "#ffffff", "UiManualImageSequencePopulator": "ui/panel#flip"})");
    const auto flip = Node<UiDataStorageNodeImageSequence>("flip");
    const SpriteArray frames = Frames(3);
    flip->spriteArray.SetValue(frames);
    // With three frames the valid indices are 0 to 2. Below that the first frame shows and above
    // it the last, so -3 gives 0 and 7 gives 2.
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 1}, {2, 2}, {7, 2}};
    for (const auto& [index, shown] : cases) {
        flip->index.SetValue(index);
        RunFrames(1);
        EXPECT_EQ(The<Engine::Image>("Flip").GetSprite(), frames->at(shown)) << index;
    }
}

// The manual kind drives only the toolkit's image; on a framework image it cannot be set up.
TEST_F(PopulatorTest, AManualSequenceLeavesAFrameworkImageAlone) {
    OpenNodes(
        R"({"type": "UiDataStorageNodeImageSequence", "name": "flip"})",
        R"({"name": "Flip", "rect": {}, "ZelvoranImage": {}, "UiManualImageSequencePopulator": "ui/panel#flip"})");
    const auto flip = Node<UiDataStorageNodeImageSequence>("flip");
    flip->spriteArray.SetValue(Frames(2));
    RunFrames(2);
    EXPECT_EQ(The<ZelvoranImage>("Flip").GetSprite(), nullptr);
    // Reads the populator's own state, because a missing sprite alone could also mean that it was
    // set up but had not run yet.
    EXPECT_FALSE(The<UiPopulator>("Flip").WasSetup());
    EXPECT_THAT(TakeCaughtErrors(), IsEmpty()) << "it stays off without a word";
}

// Rows alternate by their place among their siblings; a state without a node keeps the authored look.
TEST_F(PopulatorTest, PhaseImagesAlternateByPlaceAndFallBackToTheAuthoredLook) {
    std::string rows;
    // Five rows share a list of two states, so rows 0, 2 and 4 take the first and turn red, while
    // rows 1 and 3 take the second, which has no node, and stay white. The odd count makes the
    // pattern start and end on the first state.
    for (int row = 0; row < 5; ++row) {
        rows += std::string(row ? "," : "") + R"({"name": "Row)" + std::to_string(row) +
                R"(", "rect": {}, "Image": "#ffffff", "UiPhasePopulatorImage": {"stateList": ["ui/panel#odd", {}]}})";
    }
    OpenNodes(R"({"type": "UiDataStorageNodeImage", "name": "odd"})",
              R"({"name": "Rows", "rect": {}, "children": [)" + rows + "]}");
    Node<UiDataStorageNodeImage>("odd")->colour.SetValue(Colour{1, 0, 0, 1});
    RunFrames(1);
    for (int row = 0; row < 5; ++row) {
        const Colour expected = row % 2 == 0 ? Colour{1, 0, 0, 1} : Colour::White();
        EXPECT_EQ(The<Engine::Image>("Row" + std::to_string(row)).GetColour(), expected) << row;
    }
}

// Two flip-books of one speed keep step, on real time: a paused game does not stop them.
TEST_F(PopulatorTest, ImageSequencesPlayOnRealTimeInStep) {
    // One node feeds both images, one of the toolkit's kind and one of the framework's, so a
    // difference between them cannot come from the data.
    OpenNodes(R"({"type": "UiDataStorageNodeImageSequence", "name": "flip"})",
              R"({"name": "Early", "rect": {}, "Image": "#ffffff", "UiImageSequencePopulator": "ui/panel#flip"},
                 {"name": "Late", "rect": {}, "ZelvoranImage": {}, "UiImageSequencePopulator": "ui/panel#flip"})");
    const SpriteArray frames = Frames(4);
    Node<UiDataStorageNodeImageSequence>("flip")->spriteArray.SetValue(frames);
    // With the time scale at zero a sequence on game time would stay on one frame, and the count
    // at the end would be 1.
    SetTimeScale(0);
    std::set<const Engine::Sprite*> shown;
    // Twelve frames at 60 a second are 0.2 seconds, or 4.8 steps at 24 a second, which is enough
    // to reach all four sprites.
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames(1);
        EXPECT_EQ(The<Engine::Image>("Early").GetSprite(), The<ZelvoranImage>("Late").GetSprite());
        shown.insert(The<Engine::Image>("Early").GetSprite().Get());
    }
    EXPECT_EQ(shown.size(), 4) << "24 frames a second, seen at 60";
}

// A bar starts from its authored fill and eases toward the node's progress only in the direction it smooths.
TEST_F(PopulatorTest, AProgressBarEasesOnlyInItsDirection) {
    // Every bar starts at an authored fill of 0.8 and reads the node of its own name, so the bars
    // can be given different progress.
    const auto bar = [](const std::string& name, const std::string& fields) {
        return R"({"name": ")" + name + R"(", "rect": {}, "Image": {"fillAmount": 0.8}, "UiProgressPopulator": {
                   "progressData": "ui/panel#)" +
               name + R"(", )" + fields + "}}";
    };
    OpenNodes(R"({"type": "UiDataStorageNodeProgress", "name": "Both"}, {"type": "UiDataStorageNodeProgress",
                  "name": "Rising"}, {"type": "UiDataStorageNodeProgress", "name": "Turned"})",
              bar("Both", R"("smoothing": 0.5)") + "," +
                  bar("Rising", R"("smoothing": 0.5, "smoothingDirection": "Positive")") + "," +
                  bar("Turned", R"("inverted": true)"));
    const auto fill = [&](const char* name) { return The<Engine::Image>(name).FillAmount(); };
    // Going from 0.8 to the node's 0 is a fall, and this bar smooths only rises, so it arrives
    // without easing.
    EXPECT_EQ(fill("Rising"), 0) << "it drops at once";
    // Measured rather than assumed, so the last check does not depend on how many frames opening
    // the panel took.
    const float easing = fill("Both");
    EXPECT_GT(easing, 0.7f);
    Node<UiDataStorageNodeProgress>("Rising")->SetProgress(0.6f);
    Node<UiDataStorageNodeProgress>("Turned")->SetProgress(0.25f);
    RunFrames(1);
    // Smoothing of 0.5 leaves half the distance after a second, so one frame leaves 0.5 to the
    // power 1/60, about 0.9885. The bar covers the other 0.0115 of the way to 0.6 and stands near
    // 0.0069.
    EXPECT_NEAR(fill("Rising"), 0.6f * (1 - std::pow(0.5f, 1 / 60.0f)), 1e-5f) << "it eases upward";
    // Inverted, a progress of 0.25 fills 1 - 0.25 = 0.75, and with no smoothing set it does so in
    // a single frame.
    EXPECT_EQ(fill("Turned"), 0.75f);
    Run(1s);
    // 61 frames have passed since easing was read: the single one above and the 60 of this second.
    // About 0.494 of that fill is left on the way to 0.
    EXPECT_NEAR(fill("Both"), easing * std::pow(0.5f, 61 / 60.0f), 1e-3f) << "half the way is left after a second";
}
}
}
