#include "framework/ui/populators/element_value.h"

#include <gtest/gtest.h>

#include <limits>

namespace Zelvoran::Ui {
namespace {

// Whether a second default, with no node value to win over it, counts as a change of what is shown.
template <class T>
bool IsAChange(const T& first, const T& next) {
    ElementValue<T> value({}, first);
    EXPECT_TRUE(value.AcquireDataChanged());
    value.UpdateDefault(next);
    return value.AcquireDataChanged();
}

TEST(ElementValueTest, ANaNDefaultStaysTheSameExceptInAVector) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(IsAChange(nan, nan));
    EXPECT_FALSE(IsAChange(Colour(nan, 0, 0), Colour(nan, 0, 0)));
    EXPECT_FALSE(IsAChange(Rect{0, nan, 1, 1}, Rect{0, nan, 1, 1}));
    EXPECT_TRUE(IsAChange(Vector3(nan, 0, 0), Vector3(nan, 0, 0)));
    EXPECT_FALSE(IsAChange(Vector3(1, 0, 0), Vector3(1, 0, 0)));
    EXPECT_TRUE(IsAChange(2.0f, 3.0f));
    EXPECT_TRUE(IsAChange(Rect{0, nan, 1, 1}, Rect{0, nan, 1, 2}));
}

}
}
