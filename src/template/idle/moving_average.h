#pragma once

#include <vector>

#include "base/errors.h"

namespace Template {

/// The mean of the last few values. The initial value stands in for those not yet added.
class MovingAverage {
public:
    MovingAverage(int period, double initialValue) : sum(period * initialValue) {
        if (period < 1) throw Base::ArgumentOutOfRangeError("A moving average needs a period of at least 1");
        values.assign(static_cast<size_t>(period), initialValue);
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
    double sum;
    size_t idx = 0;
};

}
