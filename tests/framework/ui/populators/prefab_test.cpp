/*
 * Follows the copies that populators make from templates: how their parts are bound to nodes, how
 * their animation events reach the node, and when they move, replay or go. Each test writes a
 * template file first and then opens a panel whose node names it, since the copy is already there
 * when the opening returns. Parts inside a copy are then looked up by name like any other view.
 * Copies can sit away from their populator, so several checks concern who removes them.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/text/rich_label.h"
#include "framework/ui/populators/ui_populator.h"
#include "framework/ui/populators/ui_prefab_instance.h"
#include "framework/ui/widgets/zelvoran_image.h"
#include "populator_test.h"

namespace Zelvoran::Ui {
namespace {

TEST_F(PopulatorTest, ACopysPartsAreBoundByTheirNames) {
    ui->translations["loc_sale"] = "Sale";
    AddFile("card.template.json", R"({"name": "Card", "rect": {"size": 200},
        "Animator": {"controller": {"parameters": {"progress_Bar": "float", "enable_new": "bool"}, "states": {
          "Enter": {"clip": {"tracks": {"scale": [[0, 1], [0.5, 1]]}, "events": [[0.5, "Trigger", "onscreen"]]}}}}},
        "children": [{"name": "Price", "RichLabel": {"text": "loc_sale"}}, {"name": "Title", "RichLabel": {"text": "loc_sale"}},
                     {"name": "Bar", "ZelvoranImage": {"fillAmount": 0}}, {"name": "Ribbon", "GameObjectDisabler": {"id": "new"}},
                     {"name": "Buy", "Image": "#ffffff", "Button": {}}]})");
    OpenNodes(
        R"({"type": "UiDataStorageNodePrefab", "name": "card", "prefab": "card",
                  "textList": [{"id": "Price", "data": {"type": "UiDataStorageNodeRawText", "text": "5"}}],
                  "progressList": [{"id": "Bar", "data": {"name": "bar"}}], "buttonList": [{"id": "Buy", "data": {"name": "buy"}}],
                  "enableList": [{"id": "new", "data": {"name": "new", "enabledSelf": false}}]})",
        R"({"name": "Slot", "UiPrefabPopulator": {"prefabData": "ui/panel#card", "progress": {"smoothing": 0.5}}})");
    // The slot itself has no animator, so the first one found belongs to the copy.
    const auto& animator = *View("Slot")->GetComponentsInChildren<Engine::Animator>().at(0);
    Hear(Node<UiDataStorageNodePrefab>("card")->EventHasTriggered, "onscreen");
    Hear(Node<UiDataStorageNodeButton>("buy")->pressedAction, "buy");
    // The text list has an entry for "Price" but none for "Title", which therefore keeps its own
    // key and shows the translation.
    EXPECT_EQ(The<Engine::RichLabel>("Price").Text(), "5");
    EXPECT_EQ(The<Engine::RichLabel>("Title").Text(), "Sale");
    // Here the id "new" matches that of the disabler component, not the object's name "Ribbon".
    EXPECT_FALSE(View("Ribbon")->ActiveSelf());

    // Tapped while the button is still enabled. This comes before the clip's event at 0.5 s, which
    // fixes the order of the words at the end.
    finger.Tap(*View("Buy"));
    Node<UiDataStorageNodeEnable>("new")->enabledSelf.SetValue(true);
    Node<UiDataStorageNodeProgress>("bar")->SetProgress(1);
    Node<UiDataStorageNodeButton>("buy")->pressEnabled.SetValue(false);
    Run(1s);
    EXPECT_TRUE(View("Ribbon")->ActiveSelf());
    // Animator parameters are found by a prefix and the entry's id: "enable_" with "new", and
    // "progress_" with "Bar".
    EXPECT_TRUE(animator.GetBool("enable_new"));
    EXPECT_EQ(animator.GetFloat("progress_Bar"), 1);
    // The animator gets the full value, while the smoothed image has covered only about half the
    // way after one second.
    EXPECT_NEAR(The<ZelvoranImage>("Bar").FillAmount(), 0.5f, 0.03f);
    // Pressing is disabled by now, so the list may hold only one "buy".
    finger.Tap(*View("Buy"));
    EXPECT_THAT(TakeHeard(), ElementsAre("buy", "onscreen"));
}

TEST_F(PopulatorTest, AClipEventReachesTheNodeAsItWasAuthoredWithItsTime) {
    AddFile("pulse.template.json", R"({"name": "Pulse", "rect": {"size": 100},
        "Animator": {"controller": {"states": {"Beat": {"clip": {"tracks": {"scale": [[0, 1], [0.5, 1]]},
          "events": [[0.25, "Trigger", "pulse"]]}}}}}})");
    OpenNodes(R"({"type": "UiDataStorageNodePrefab", "name": "pulse", "prefab": "pulse"})",
              R"({"name": "Slot", "UiPrefabPopulator": "ui/panel#pulse"})");
    // Hides the fixture's list of the same name, because whole events are needed here and not
    // words.
    std::vector<Engine::AnimationEvent> heard;
    Node<UiDataStorageNodePrefab>("pulse")->AnimationEventHasTriggered.Add(
        ui.Get(), [&](const Engine::AnimationEvent& event) { heard.push_back(event); });
    // Past the event at 0.25 s but short of the clip's end at 0.5 s, so one event is due.
    Run(0.4s);
    ASSERT_EQ(heard.size(), 1u);
    // The authored time, not that of the frame which noticed it. Exact comparison works because a
    // float holds 0.25 without rounding.
    EXPECT_EQ(heard[0].time, 0.25f);
    EXPECT_EQ(heard[0].method, "Trigger");
    EXPECT_EQ(heard[0].text, "pulse");
}

// A label that translates its own key, with a text populator of its own, follows a change of language in a copy.
TEST_F(PopulatorTest, ACopysSelfTranslatedLabelFollowsTheLanguage) {
    ui->translations["loc_sale"] = "Sale!";
    AddFile("ribbon.template.json", R"({"name": "Ribbon", "rect": {"size": 100},
        "children": [{"name": "Text", "RichLabel": {"text": "loc_sale"}, "UiGlyphraPopulator": "ui/panel#label"}]})");
    // The "label" node has no text, so the populator bound to it must leave the label's own key in
    // force.
    OpenNodes(R"({"type": "UiDataStorageNodeText", "name": "label"},
                 {"type": "UiDataStorageNodePrefab", "name": "ribbon", "prefab": "ribbon"})",
              R"({"name": "Slot", "UiPrefabPopulator": "ui/panel#ribbon"})");
    EXPECT_EQ(The<Engine::RichLabel>("Text").Text(), "Sale!");

    ui->translations["loc_sale"] = "Rabatt!";
    // The changed entry is announced by this call; the copy stays and only its text is replaced.
    ui->LanguageChanged();
    Run(0.1s);
    EXPECT_EQ(The<Engine::RichLabel>("Text").Text(), "Rabatt!");
}

TEST_F(PopulatorTest, ACopyMovesWithItsParentAndGoesWithItsTemplate) {
    AddFile(
        "card.template.json",
        R"({"rect": {"anchor": "bottom-left", "size": 50, "at": [5, 0]}, "UiPrefabInstance": {}, "RichLabel": {"text": "loc_sale"}})");
    OpenNodes(
        R"({"type": "UiDataStorageNodePrefab", "name": "card", "prefab": "card", "parent": {"constant": {"child": "Left"}}})",
        R"({"name": "Slot", "UiPrefabPopulator": {"prefabData": "ui/panel#card", "id": "slot", "firstSibling": true},
                  "children": [{"name": "Left"}, {"name": "Right", "rect": {"size": 80}, "children": [{"name": "Frame"}]}]})");
    const auto card = Node<UiDataStorageNodePrefab>("card");
    Hear(card->InstanceWasRemoved, "removed");
    Hear(card->PrefabHasChanged, "changed");
    // Held from before the changes, so that later checks can tell a moved copy from a newly made
    // one.
    const Ref<GameObject> copy = View("Left")->Children().at(0);

    // Assigning the template it already has must neither rebuild the copy nor raise an event.
    card->prefab.SetValue(card->prefab.Value());
    card->parent.SetValue({The<Engine::RectTransform>("Slot"), "Right"});
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_EQ(copy->Parent(), View("Right"));
    // "firstSibling" puts the copy ahead of "Frame", which was there before it.
    EXPECT_EQ(copy->SiblingIndex(), 0);
    // The offset of (5, 0) from its anchor survives the move to a parent of another size.
    EXPECT_EQ(copy->GetComponent<Engine::RectTransform>()->AnchoredPosition(), Vector2(5, 0));

    card->prefab.SetValue(nullptr);
    // Without a template the copy is removed first, and only then is the change of template
    // reported.
    EXPECT_THAT(TakeHeard(), ElementsAre("removed", "changed"));
    EXPECT_FALSE(copy);
}

TEST_F(PopulatorTest, AnEffectPlaysOnceForATriggerRepeatsWhileHeldAndGoesWithItsPopulator) {
    AddFile("sparks.template.json",
            R"({"rect": {}, "ParticleSystem": {"burst": 3, "duration": 0.2, "lifetime": 0.2, "playOnEnable": false}})");
    OpenNodes(
        R"({"type": "UiDataStorageNodeParticlePrefab", "name": "sparks", "prefab": "sparks"})",
        R"({"name": "Source", "UiParticlePrefabPopulator": {"prefabData": "ui/panel#sparks", "reattachTransform": "Top"}},
                 {"name": "Top"})");
    const auto sparks = Node<UiDataStorageNodeParticlePrefab>("sparks");
    // The effect hangs below "Top", where "reattachTransform" puts it, and not below its
    // populator's object.
    const auto system = View("Top")->GetComponentsInChildren<Engine::ParticleSystem>().at(0);
    // Watches for up to 0.2 s, so a gap between two repeats does not count as silence.
    const auto plays = [&] { return RunUntil(0.2s, [&] { return system->IsPlaying(); }); };
    EXPECT_FALSE(plays());
    sparks->Trigger();
    EXPECT_TRUE(plays());
    // Longer than the 0.2 s of emission and 0.2 s of particle life together, so a single play is
    // over.
    Run(1s);
    EXPECT_FALSE(plays());
    sparks->active.SetValue(true);
    // A single play would have ended in this time too; still playing means that it repeats while
    // active.
    Run(1s);
    EXPECT_TRUE(plays());
    system->Stop();
    // Particles already out may take a moment to die, and the refresh below must find the effect
    // finished.
    ASSERT_TRUE(RunUntil(1s, [&] { return !system->IsPlaying(); }));
    // Called directly and checked without running a frame, so the new start comes from this
    // refresh.
    The<UiPopulator>("Source").Refresh();
    EXPECT_TRUE(system->IsPlaying()) << "the refresh that finds it over starts it again";

    // Only the source is destroyed. The effect is not its child, so it goes only if the populator
    // takes it along.
    Engine::Destroy(View("Source"));
    RunFrames(2);
    EXPECT_FALSE(system);
}

}
}
