#pragma once

#include <vector>

#include "engine/ui/canvas_raycaster.h"
#include "engine/ui/input_module.h"
#include "framework/ui/binding/touched_object_info.h"

namespace Zelvoran::Ui {

class UiPanel;

/// A canvas's raycaster that lists itself with its panel, so that blocking input reaches it.
class GraphicRaycaster : public Engine::CanvasRaycaster {
public:
    static void Describe(Reflect<GraphicRaycaster>& type);

    /// If set, it may change the results of every raycast of every such raycaster.
    static Action<std::vector<Engine::UiHit>&>& FilterRaycastArrayDelegate();

    void Raycast(const Engine::PointerEvent& event, std::vector<Engine::UiHit>& results) override;
    void Raycast(Vector2 position, std::vector<Engine::UiHit>& results) { Raycast({.position = position}, results); }

    void OnWake() override;
    void OnDestroy() override;

private:
    /// By default the one on or above this object.
    Ref<UiPanel> uiPanel;
};

/// The input module that also reports taps which begin and end on the same thing, whether or not it is a control.
class StandaloneInputModuleExtended : public Engine::InputModule {
public:
    using TouchedObjectInfo = Ui::TouchedObjectInfo;

    /// A tap that ends on an object with this tag is not reported.
    static constexpr const char* InvisibleUiTag = "InvisibleUI";

    Event<const TouchedObjectInfo&> validTapOnUiObjectEvent;

    /// Two graphics of one button count as the same.
    static bool GetHasTouchedAndLiftedOnSameUiObject(const TouchedObjectInfo& down, const TouchedObjectInfo& up);

    void Process() override;

private:
    struct TouchUiInteractionInfo {
        TouchedObjectInfo OnTouchDownUiObject;
        int touchId;
    };

    static TouchedObjectInfo GetPressedObjectInfo(const Engine::PointerEvent& pointerEvent);
    void OnTouchDown(const Engine::PointerEvent& pointerEvent);
    void OnTouchUp(const Engine::PointerEvent& pointerEvent);

    std::vector<TouchUiInteractionInfo> uiInteractionTouches;
};

}
