#pragma once

#include "base/rect.h"
#include "game/prelude.h"
#include "game/ui/tutorial/tutorial_character.h"

namespace Engine {
class Canvas;
class RectTransform;
class RichLabel;
}
namespace Template {
class IdleTemplateGameManager;
}
namespace Zelvoran {
class SaveGameManager;
}

namespace Game {

class DragCameraController;
class GameMenuController;
class TutorialPhase;
class UIBlocker;

/// Runs the tutorial's phases, the components of its own object, one step at a time. It sleeps until `Setup`, and
/// again whenever no phase is running; then the next change of the soft currency looks for a phase that may start.
/// A finished phase is saved, and never runs again.
class TutorialController : public Engine::Component {
public:
    static void Describe(Reflect<TutorialController>& type);

    /// Whether a tutorial is running.
    static bool Active();

    void OnWake() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void Setup(IdleTemplateGameManager& gameManager);
    /// Leaves a running phase alone. Otherwise starts the first phase that is not complete, may start and has a step.
    void GetNextPhase();
    /// Shows the line of that key from the sheet "ftue", with the station's name for {0}. A key without a line hides
    /// the bubble.
    void SetText(const std::string& textId);
    void SetCharacterTrigger(TutorialCharacter::Trigger trigger);
    /// None hides the arrow.
    void ShowWorld3DArrow(const Ref<Transform>& location);
    void ShowBlocker(Engine::RectTransform& rect);
    void ShowBlocker(Engine::Canvas& parent, const Rect& rect, Vector2 handPosition, float handRotation);
    void ShowBlocker(Engine::Canvas& canvas);
    void HideBlocker();
    /// The settings button is off while a tutorial runs.
    void CheckUI();

    bool IsFirstPhase() const;
    Zelvoran::SaveGameManager& SaveGameManager() const;
    IdleTemplateGameManager& GameManager() const { return *gameManager; }
    /// Empty until the world's scene has been set up.
    Ref<GameMenuController> MenuController() const;
    Ref<DragCameraController> CameraController() const;
    const Ref<TutorialPhase>& CurrentPhase() const { return currentPhase; }
    /// The game time at which the current step started.
    double StateTime() const { return stateTime; }
    void SetStateTime(double value) { stateTime = value; }
    const std::vector<Ref<TutorialPhase>>& TutorialPhases() const { return tutorialPhases; }
    UIBlocker& GetUIBlocker() const { return *uiBlocker; }
    const Ref<GameObject>& Arrow() const { return arrow; }
    const Ref<GameObject>& TutorialNode() const { return tutorialNode; }
    const Ref<Engine::RichLabel>& TutorialText() const { return tutorialText; }

private:
    void CurrencyHasChanged(double previous, double current);
    void SetActive(bool value);

    Ref<TutorialCharacter> tutorialCharacter;
    Ref<Engine::RichLabel> tutorialText;
    Ref<UIBlocker> uiBlocker;
    Ref<GameObject> arrow;
    Ref<GameObject> tutorialNode;
    Ref<TutorialCanvasListener> canvasListener;

    Ref<IdleTemplateGameManager> gameManager;
    Ref<TutorialPhase> currentPhase;
    double stateTime = 0;
    std::vector<Ref<TutorialPhase>> tutorialPhases;
};

}
