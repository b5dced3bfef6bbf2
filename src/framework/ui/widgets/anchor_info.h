#pragma once

#include "framework/prelude.h"

namespace Zelvoran::Ui {

/// The offsets of a rectangle's edges from its anchors: left and bottom from the lower one, right and top from the
/// upper.
struct AnchorInfo {
    static void Describe(Reflect<AnchorInfo>& type);

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const AnchorInfo&) const = default;
};

}
