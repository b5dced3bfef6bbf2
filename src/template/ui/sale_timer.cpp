#include "template/ui/sale_timer.h"

#include "base/reflection.h"
#include "engine/text/text_graphic.h"

namespace Template {

REGISTER_TYPE(UiPrefabSaleTimer);

void UiPrefabSaleTimer::Describe(Reflect<UiPrefabSaleTimer>& type) {
    type.Field("timerNumberTexts", &UiPrefabSaleTimer::timerNumberTexts);
}

void UiPrefabSaleTimer::OnFrame() {
    if (!data) return;
    const int seconds = Saturate(std::max(EndTime - RealEpochSeconds(), 0.0));
    const int minutes = seconds / 60 % 60;
    const int hours = seconds / 3600;
    const std::array digits = {seconds % 10, seconds % 60 / 10, minutes % 10, minutes / 10, hours % 10, hours / 10};
    for (size_t i = 0; i < digits.size(); ++i)
        timerNumberTexts[i]->SetText(hours < 100 ? std::to_string(digits[i]) : "-");
}

}
