/*
 * Compares two points by the distance between them, where exactly the tolerance still counts as
 * near, and reports the actual point on failure.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/vector.h"

namespace Testing {

/// `EXPECT_TRUE(IsNear(transform.Position(), {1, 0, 2}));`
inline ::testing::AssertionResult IsNear(Base::Vector3 actual, Base::Vector3 expected, float tolerance = 0.001f) {
    if (glm::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
}

}
