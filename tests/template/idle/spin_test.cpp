/*
 * Checks the weighted pick of a wheel's segment and the angle that brings that segment round.
 */
#include <gtest/gtest.h>

#include "template/idle/hud/spin_dialog.h"

namespace Template {
namespace {

TEST(SpinWheel, PicksTheFirstSegmentWhoseWeightCoversTheDraw) {
    // The running sums are 1, 1 and 4, so draw 0 picks segment 0, draws 1 to 3 pick segment 2, and
    // 4 is past the end.
    const std::vector<int> weights = {1, 0, 3};
    for (const auto& [draw, segment] : {std::pair(0, 0), {1, 2}, {2, 2}, {3, 2}, {4, -1}}) {
        EXPECT_EQ(SpinDialog::PickSegment(weights, draw), segment) << "draw " << draw;
    }
    EXPECT_EQ(SpinDialog::PickSegment({0, 0}, 0), -1);
    EXPECT_EQ(SpinDialog::PickSegment({}, 0), -1);
}

TEST(SpinWheel, TurnsWholeLoopsLessTheSegmentWithinAFewPercentOfIt) {
    EXPECT_FLOAT_EQ(SpinDialog::TargetAngle(2, 8, 3, 0), (3 - 0.25f) * 360);
    // 0.05625 is 0.45 of an eighth of a turn, so either extreme stays under half a segment.
    EXPECT_FLOAT_EQ(SpinDialog::TargetAngle(2, 8, 3, -1), (3 - 0.25f - 0.05625f) * 360);
    EXPECT_FLOAT_EQ(SpinDialog::TargetAngle(2, 8, 3, 1), (3 - 0.25f + 0.05625f) * 360);
    EXPECT_FLOAT_EQ(SpinDialog::TargetAngle(0, 5, 2, 0), 720);
}

}
}
