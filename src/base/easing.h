#pragma once

#include "base/enumeration.h"

namespace Base {

/// The usual ways of getting from 0 to 1.
enum class Easing {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};
DESCRIBE_ENUM(Easing, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

/// `fraction` is limited to 0..1, whose ends give exactly 0 and 1. The back kinds overshoot in between.
float Ease(Easing easing, float fraction);

}
