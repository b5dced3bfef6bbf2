/*
 * Checks two sides of the support selector: the names of the features that a given game supports,
 * and the flags it holds as a bitmask selector. The names are read by handing in a game, and the
 * flags are changed by SetState. In the first test the selector remembers its names between calls,
 * so the steps build on each other and their order matters.
 */
#include "template/ui/idle_components.h"

#include "support/engine/runtime_test.h"
#include "template/idle/idle_template_game_manager.h"

namespace Template {
namespace {

using Feature = UiDataStorageNodeSelectorSupport::Feature;

/// Answers the switches that the test sets, and no others.
class SwitchedGame : public IdleTemplateGameManager {
public:
    int CurrentSoldiers() const override { return 0; }
    bool SupportsManager() const override { return on.contains(Feature::Manager); }
    bool SupportsCrossPromotion() const override { return on.contains(Feature::CrossPromotion); }
    bool SupportsBanners() const override { return on.contains(Feature::Banners); }
    bool SupportsUnlocks() const override { return on.contains(Feature::Unlocks); }
    bool SupportsGenericMenu1() const override { return on.contains(Feature::GenericMenu1); }
    bool SupportsGenericMenu2() const override { return on.contains(Feature::GenericMenu2); }
    bool SupportsGenericMenu3() const override { return on.contains(Feature::GenericMenu3); }
    bool SupportsEarnEffect() const override { return on.contains(Feature::EarnEffect); }
    // Stands for Feature::HardCurrency. SupportsHardCurrency is fixed at false, so a selector that
    // asked that one instead would fail the loop over the features.
    bool SupportsIaps() const override { return on.contains(Feature::HardCurrency); }
    bool SupportsHardCurrency() const override { return false; }
    bool SupportsCampaign() const override { return on.contains(Feature::Campaign); }

    std::set<Feature> on;

private:
    void ShutdownCharacters() override {}
    void RefreshCharacterSpeeds() override {}
};

}
}

// Placed at global scope, where Template::SwitchedGame still names the class, because members of
// an unnamed namespace can be reached through the namespace around it.
REGISTER_TYPE(Template::SwitchedGame);

namespace Template {
namespace {

using SupportSelectorTest = Testing::RuntimeTest;

TEST_F(SupportSelectorTest, NamesWhatTheGameSupportsAndFollowsItsChanges) {
    const Ref<SwitchedGame> game = Spawn<SwitchedGame>("game");
    const auto selector = Engine::CreateAsset<UiDataStorageNodeSelectorSupport>();
    EXPECT_EQ(selector->CurrentStateStringFor(nullptr), "");
    EXPECT_EQ(selector->CurrentStateStringFor(game.Get()), "");

    for (const Feature feature : EnumValues<Feature>()) {
        game->on = {feature};
        EXPECT_EQ(selector->CurrentStateStringFor(game.Get()), EnumName(feature));
    }
    game->on = {Feature::Campaign, Feature::Manager, Feature::EarnEffect};
    EXPECT_EQ(selector->CurrentStateStringFor(game.Get()), "Campaign,Manager,EarnEffect");
    // The names are expected in the order in which support was gained. Manager gives up its place
    // when it is switched off, so it comes back behind EarnEffect.
    game->on.erase(Feature::Manager);
    EXPECT_EQ(selector->CurrentStateStringFor(game.Get()), "Campaign,EarnEffect");
    game->on.insert(Feature::Manager);
    EXPECT_EQ(selector->CurrentStateStringFor(game.Get()), "Campaign,EarnEffect,Manager");
    EXPECT_THROW(selector->CurrentStateString(), NullReferenceError) << "it belongs to no panel";
    EXPECT_THROW(UiDataStorageNodeSelectorSupport::IsFeatureSupported(*game, static_cast<Feature>(10)),
                 NotImplementedError);
}

TEST_F(SupportSelectorTest, KeepsTheFlagsOfABitmaskSelectorApartFromWhatIsSupported) {
    const auto selector = Engine::CreateAsset<UiDataStorageNodeSelectorSupport>();
    int sets = 0;
    // The listener counts into a local, which must outlive each SetState call that can fire it.
    selector->stateSetAction.Add(selector.Get(), [&] { ++sets; });
    // Features are compared as bits. Once Unlocks is set, CrossPromotion already counts as held
    // and setting Banners changes nothing, so SetState returns false and the action does not fire
    // again. GenericMenu1 has a bit outside those of Unlocks and is not held.
    EXPECT_TRUE(selector->SetState(Feature::Unlocks));
    EXPECT_FALSE(selector->SetState(Feature::Banners));
    EXPECT_TRUE(selector->HasState(Feature::CrossPromotion));
    EXPECT_FALSE(selector->HasState(Feature::GenericMenu1));
    EXPECT_EQ(sets, 1);
    // The flag that was set makes no difference here: without a panel the string still cannot be
    // read.
    EXPECT_THROW(selector->CurrentStateString(), NullReferenceError) << "it belongs to no panel";
    EXPECT_THAT([&] { selector->SetCurrentStateString("Manager"); },
                testing::ThrowsMessage<InvalidOperationError>(
                    testing::StrEq("Set the state with 'AddState() or RemoveState()'")));
}

}
}
