/*
 * Rewrites six digit labels on each frame from the time left until the end time, and does nothing
 * while the instance has no data.
 */
#include "template/ui/sale_timer.h"

#include "base/reflection.h"
#include "engine/text/text_graphic.h"

namespace Template {

REGISTER_TYPE(UiPrefabSaleTimer);

void UiPrefabSaleTimer::Describe(Reflect<UiPrefabSaleTimer>& type) {
    type.Field("timerNumberText1", &UiPrefabSaleTimer::timerNumberText1).Required();
    type.Field("timerNumberText2", &UiPrefabSaleTimer::timerNumberText2).Required();
    type.Field("timerNumberText3", &UiPrefabSaleTimer::timerNumberText3).Required();
    type.Field("timerNumberText4", &UiPrefabSaleTimer::timerNumberText4).Required();
    type.Field("timerNumberText5", &UiPrefabSaleTimer::timerNumberText5).Required();
    type.Field("timerNumberText6", &UiPrefabSaleTimer::timerNumberText6).Required();
}

void UiPrefabSaleTimer::OnFrame() {
    if (!data) return;
    // Past the end time the difference is negative, and the lower bound keeps the digits at 0.
    const int seconds = Saturate(std::max(endTime - RealEpochSeconds(), 0.0));
    const int minutes = seconds / 60 % 60;
    const int hours = seconds / 3600;
    // With 3725 seconds left, minutes is 62 % 60 = 2 and hours is 1, so the digits are 5, 0, 2, 0,
    // 1, 0.
    const std::array digits = {seconds % 10, seconds % 60 / 10, minutes % 10, minutes / 10, hours % 10, hours / 10};
    const std::array labels = {timerNumberText1, timerNumberText2, timerNumberText3,
                               timerNumberText4, timerNumberText5, timerNumberText6};
    // From 360000 seconds, hours / 10 reaches 10 and no longer fits one label.
    for (size_t i = 0; i < digits.size(); ++i) labels[i]->SetText(hours < 100 ? std::to_string(digits[i]) : "-");
}

}
