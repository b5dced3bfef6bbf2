#pragma once

#include <algorithm>
#include <vector>

#include "base/errors.h"

namespace Template {

/// The mean of the last few values. The initial value stands in for those not yet added.
class MovingAverage {
public:
    /// A period below 1 would leave no slot for `AddValue` to write.
    MovingAverage(int period, double initialValue) {
        if (period < 1) throw Base::ArgumentOutOfRangeError("A moving average needs a period of at least 1");
        values.assign(static_cast<size_t>(period), 0.0);
        if (initialValue != 0) {
            std::ranges::fill(values, initialValue);
            sum = period * initialValue;
        }
    }

    /// Gives the new mean.
    double AddValue(double value) {
        sum = sum - values[idx] + value;
        values[idx] = value;
        idx = (idx + 1) % values.size();
        return sum / static_cast<double>(values.size());
    }

private:
    std::vector<double> values;
    double sum = 0;
    size_t idx = 0;
};

}
