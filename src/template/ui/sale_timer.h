#pragma once

#include <array>

#include "framework/ui/populators/ui_prefab_instance.h"
#include "template/prelude.h"

namespace Engine {
class TextGraphic;
}

namespace Template {

/// Counts a sale down in six digits, or shows dashes while 100 hours or more remain.
class UiPrefabSaleTimer : public Ui::UiPrefabInstance {
public:
    static void Describe(Reflect<UiPrefabSaleTimer>& type);

    void OnFrame() override;

    /// In real epoch seconds.
    double EndTime() const { return endTime; }
    void SetEndTime(double value) { endTime = value; }

private:
    double endTime = 0;
    /// From the seconds' units up to the hours' tens.
    Ref<Engine::TextGraphic> timerNumberText1;
    Ref<Engine::TextGraphic> timerNumberText2;
    Ref<Engine::TextGraphic> timerNumberText3;
    Ref<Engine::TextGraphic> timerNumberText4;
    Ref<Engine::TextGraphic> timerNumberText5;
    Ref<Engine::TextGraphic> timerNumberText6;
};

}
