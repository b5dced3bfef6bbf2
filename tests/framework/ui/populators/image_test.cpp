#include "engine/ui/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "framework/ui/populators/ui_populator.h"
#include "framework/ui/widgets/zelvoran_image.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

using ::testing::HasSubstr;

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
    EXPECT_FALSE(The<UiPopulator>("Flip").WasSetup());
    EXPECT_THAT(TakeCaughtErrors(), IsEmpty()) << "it stays off without a word";
}

// Rows alternate by their place among their siblings; a state without a node keeps the authored look.
TEST_F(PopulatorTest, PhaseImagesAlternateByPlaceAndFallBackToTheAuthoredLook) {
    std::string rows;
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

}
}
