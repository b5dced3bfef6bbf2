/*
 * Checks two parts of an idle game's UI: the selector that names the features a game supports, and
 * the effect that carries earnings across the canvas. SwitchedGame answers its switches from the
 * set named on, so a test changes what is supported by editing that set and then asks the selector
 * again. The effect is started by MoveToTarget and pays through the callback given there whenever
 * OnParticleHit is called.
 */
#include "template/ui/idle_components.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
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
    // Feature::HardCurrency is answered here, while SupportsHardCurrency stays false. The loop
    // over the features therefore passes only if the selector asks SupportsIaps for it.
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

REGISTER_TYPE(Template::SwitchedGame);

namespace Template {
namespace {

using IdleComponentsTest = Testing::RuntimeTest;

TEST_F(IdleComponentsTest, TheSupportSelectorNamesWhatTheGameSupportsAndFollowsItsChanges) {
    const Ref<SwitchedGame> game = Spawn<SwitchedGame>("game");
    const auto selector = Engine::CreateAsset<UiDataStorageNodeSelectorSupport>();
    EXPECT_EQ(selector->CurrentStateStringFor(nullptr), "");
    EXPECT_EQ(selector->CurrentStateStringFor(game.Get()), "");

    for (const Feature feature : EnumValues<Feature>()) {
        game->on = {feature};
        EXPECT_EQ(selector->CurrentStateStringFor(game.Get()), EnumName(feature));
    }
    // The selector sees just a yes or no from each switch, so the order written here has no
    // effect: Manager is expected first and Campaign last.
    game->on = {Feature::Campaign, Feature::Manager, Feature::EarnEffect};
    EXPECT_EQ(selector->CurrentStateStringFor(game.Get()), "Manager,EarnEffect,Campaign");
    game->on.erase(Feature::EarnEffect);
    EXPECT_EQ(selector->CurrentStateStringFor(game.Get()), "Manager,Campaign");
    EXPECT_EQ(selector->CurrentStateString(), "");
    // A value without a switch must throw rather than count as not supported.
    EXPECT_THROW(UiDataStorageNodeSelectorSupport::IsFeatureSupported(*game, static_cast<Feature>(10)),
                 NotImplementedError);
}

TEST_F(IdleComponentsTest, AnEarnEffectStartsFromTheWorldInCanvasUnitsAndPaysAtEachHit) {
    const Ref<SwitchedGame> game = Spawn<SwitchedGame>("game");
    const auto canvas =
        Build(R"({"rect": {}, "Canvas": {}, "children": [{"name": "coins", "rect": {}, "EarnEffect": {}}]})");
    canvas->GetComponent<Engine::Canvas>()->SetScaleFactor(2);
    const Ref<EarnEffect> effect = canvas->FindChild("coins")->GetComponent<EarnEffect>();
    // Scale and rotation are set to odd values so that their reset by MoveToTarget can be seen.
    effect->GetTransform().SetLocalScale({3, 3, 3});
    effect->GetTransform().SetLocalEulerAngles({0, 0, 45});

    std::vector<double> paid;
    // With a scale factor of 2 the start at (300, 100) becomes (150, 50) in canvas units, and the
    // 7 is dropped. The callback is kept after the call returns and gets the full 12.5 at each
    // hit, not a share of it.
    effect->MoveToTarget(*game, 12.5, {300, 100, 7}, {}, [&](double amount, bool arrived) {
        EXPECT_TRUE(arrived);
        paid.push_back(amount);
    });
    EXPECT_EQ(effect->GetComponent<Engine::RectTransform>()->AnchoredPosition(), Vector2(150, 50));
    EXPECT_EQ(effect->GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(effect->GetTransform().LocalRotation(), Quaternion());
    effect->OnParticleHit();
    effect->OnParticleHit();
    EXPECT_EQ(paid, std::vector<double>({12.5, 12.5}));
}

}
}
