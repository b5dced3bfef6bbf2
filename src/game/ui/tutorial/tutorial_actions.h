#pragma once

#include "base/rect.h"
#include "game/ui/tutorial/tutorial_state.h"
#include "template/data/idle_enumerations.h"

namespace Engine {
class Button;
class Canvas;
}

// What a step does as it ends.
namespace Game {

class TutorialActionDisableUIBlocker : public TutorialAction {
public:
    void Execute(TutorialController& controller) override;
};

/// Opens the blocker round a button of a menu, with the hand at its lower left. The button and its canvas are
/// looked for at each run; when the search finds nothing, those of an earlier run (or those authored) are used
/// again, and when there never were any the action does nothing.
class TutorialActionFocusOnButton : public TutorialAction {
public:
    static void Describe(Reflect<TutorialActionFocusOnButton>& type);

    void Execute(TutorialController& controller) override;

protected:
    /// Fills `focusOn` and `canvas` when it finds them.
    virtual void Find() = 0;
    /// The open rectangle, in canvas units from its lower left, before the hand is placed.
    virtual Rect Adjust(const Rect& rect) const { return rect; }

    Ref<Engine::Button> focusOn;
    Ref<Engine::Canvas> canvas;
};

/// The unlock button of an area in the management menu. A cell scrolled out of view is pointed at where the list
/// starts.
class TutorialActionFocusOnAreaButton : public TutorialActionFocusOnButton {
public:
    static void Describe(Reflect<TutorialActionFocusOnAreaButton>& type);

    AreaId focusUIOn = AreaId::Area_Null;

protected:
    void Find() override;
    Rect Adjust(const Rect& rect) const override;
};

/// The close button of the menu that is up.
class TutorialActionFocusOnCloseButton : public TutorialActionFocusOnButton {
protected:
    void Find() override;
};

/// The buy button of one upgrade in the menu that is up.
class TutorialActionFocusOnUpgradeButton : public TutorialActionFocusOnButton {
public:
    static void Describe(Reflect<TutorialActionFocusOnUpgradeButton>& type);

    IdleUpgrade focusUIOn{};

protected:
    void Find() override;
};

/// The upgrade menu of an area.
class TutorialActionOpenBuildingMenu : public TutorialAction {
public:
    static void Describe(Reflect<TutorialActionOpenBuildingMenu>& type);
    void Execute(TutorialController& controller) override;

    AreaId openMenu = AreaId::Area_Null;
};

class TutorialActionOpenManagementMenu : public TutorialAction {
public:
    void Execute(TutorialController& controller) override;
};

/// A one-second pan that keeps the zoom.
class TutorialActionPanCamera : public TutorialAction {
public:
    static void Describe(Reflect<TutorialActionPanCamera>& type);
    void Execute(TutorialController& controller) override;

    Ref<Transform> panCameraToTarget;
};

/// A one-second pan and then a follow, in place of any other; none stops following.
class TutorialActionPanCameraAndSetFocus : public TutorialAction {
public:
    static void Describe(Reflect<TutorialActionPanCameraAndSetFocus>& type);
    void Execute(TutorialController& controller) override;

    Ref<Transform> panAndFocusCamera;
};

/// Erases the whole save, the tutorial's own progress included, and the preferences.
class TutorialActionResetUpgrades : public TutorialAction {
public:
    void Execute(TutorialController& controller) override;
};

/// None hides the arrow.
class TutorialActionSetArrowLocation : public TutorialAction {
public:
    static void Describe(Reflect<TutorialActionSetArrowLocation>& type);
    void Execute(TutorialController& controller) override;

    Ref<Transform> showArrowLocation;
};

/// Follows only when nothing is followed yet; none stops following.
class TutorialActionSetCameraFocus : public TutorialAction {
public:
    static void Describe(Reflect<TutorialActionSetCameraFocus>& type);
    void Execute(TutorialController& controller) override;

    Ref<Transform> focusCamera;
};

}
