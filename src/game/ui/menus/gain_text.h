#pragma once

#include <cmath>
#include <string>

#include "base/number_format.h"
#include "framework/ui/binding/ui_manager.h"

namespace Game {

/// A gain as its plain number, so that 7.5 reads 7.5 and not 8. A late station's gains run to a dozen digits, so a
/// whole one of five digits or more is shortened ("12.3K"): only a fraction could be lost, and a whole number has none.
inline std::string GainText(double gain) {
    const bool isWhole = std::isfinite(gain) && gain == std::trunc(gain);
    return isWhole ? Zelvoran::Ui::UiManager::ShortValue(gain, "0") : Base::FormatNumber(gain);
}

}
