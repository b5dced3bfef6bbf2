/*
 * Puts the tutorial files of the test content into the station world before it is built, then
 * gives tests short ways to press, read and query that tutorial. The constructor hands Content()
 * to StationTest, so the scene already holds the tutorial object when its component is looked up.
 * Most queries go through the tutorial pointer and read live objects, so a test should assert that
 * pointer before it uses them.
 */
#pragma once

#include <filesystem>
#include <fstream>

#include "base/build_facts.h"
#include "desktop/station/station_fixture.h"
#include "engine/animation/animator.h"
#include "engine/text/rich_label.h"
#include "engine/ui/button.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "game/ui/menus/game_menu_controller.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "game/ui/tutorial/tutorial_phase.h"
#include "game/ui/tutorial/ui_blocker.h"
#include "support/engine/finger.h"

namespace Game {

/// The real station with the tutorial of `tests/desktop/tutorial/content` in its world, and that content's texts.
class TutorialTest : public StationTest {
public:
    // ADD_FAILURE is not fatal and does not stop the test body, which then still runs with a null
    // tutorial.
    TutorialTest() : StationTest(Content()) {
        tutorial = Engine::FindComponent<TutorialController>();
        if (!tutorial) ADD_FAILURE() << "The world has no tutorial";
    }

    // Static because it runs as an argument of the base constructor, before this object's own
    // members exist.
    static std::map<std::string, std::string> Content() {
        std::map<std::string, std::string> files;
        const std::filesystem::path folder =
            std::filesystem::path(BuildFacts::SourceFolder()) / "tests/desktop/tutorial/content";
        for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            // The key is the path below the content folder with forward slashes on each platform.
            // The empty braces are the end iterator, so the whole file is read.
            files[relative(entry.path(), folder).generic_string()] = {std::istreambuf_iterator<char>(file), {}};
        }
        // The scene is the shipped one with one object added, and it replaces a content file of
        // the same path.
        const std::string world = "scenes/IdleGame_01.scene.json";
        Json scene = Json::Parse(Shipped(world));
        scene.Find("objects")->Add(Json::Parse(R"({"name": "Tutorial", "template": "tutorial/tutorial"})"));
        files[world] = scene.ToString();
        return files;
    }

    /// Another tutorial with the same parts, whose phases are those given: `{"TutorialPhase": {...}, ...}`. It is not
    /// started.
    Ref<TutorialController> Make(const std::string& phases) {
        Json made = Json::Parse(R"({"template": "tutorial/parts"})");
        const Json given = Json::Parse(phases);
        for (const auto& [key, value] : given.Members()) made.Set(key, value);
        // The counter gives each made template its own name, "made1", then "made2", so a later
        // call does not load an earlier one's file.
        const std::string name = "made" + std::to_string(++madeCount);
        Engine::Slot<Engine::Content>().Files().Add(name + ".template.json", made.ToString());
        const Ref<GameObject> object = Engine::Instantiate(*Engine::Slot<Engine::Content>().Load<GameObject>(name));
        return object->GetComponent<TutorialController>();
    }
    /// The cog of the heads-up display.
    bool SettingsCanBePressed() {
        Run(0.1);
        return Engine::FindObject("Settings")->GetComponentInChildren<Engine::Button>()->Interactable();
    }

    Testing::Finger Finger() {
        return Testing::Finger([this] { Run(0.05); });
    }
    GameMenuController& Menus() const { return *Engine::FindComponent<GameMenuController>(); }
    UIBlocker& Blocker() const { return tutorial->GetUIBlocker(); }
    bool BubbleShown() const {
        // The node is checked first, and a bubble frame that cannot be found counts as not shown.
        return tutorial->TutorialNode()->ActiveInScene() && Engine::FindObject("Speech")->FindChild("Bubble/Frame") &&
               Engine::FindObject("Speech")->FindChild("Bubble/Frame")->ActiveInScene();
    }
    std::string BubbleText() const { return tutorial->TutorialText()->Text(); }
    int StepOf(const std::string& phase) const {
        for (const Ref<TutorialPhase>& each : tutorial->TutorialPhases()) {
            if (each->Name() == phase) return each->StateIndex();
        }
        // No phase has this name.
        return -2;
    }
    bool Saved(const std::string& phase) const {
        return game->GetSaveGameManager()->GetInt("tutorial_phase_" + phase) == 1;
    }
    /// What a finger at the middle of a button would touch.
    static Ref<GameObject> HitOn(const Engine::Component& component) {
        return Testing::UiObjectAt(Testing::ScreenCentreOf(component.GetGameObject()));
    }
    static bool Reaches(const Engine::Component& component) {
        // A hit on a part inside the button, such as its label, counts as reaching it; no hit at
        // all does not.
        const Ref<GameObject> hit = HitOn(component);
        return hit && hit->IsChildOf(component.GetGameObject());
    }

    Ref<TutorialController> tutorial;
    int madeCount = 0;
};

}
