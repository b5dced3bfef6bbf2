#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/interpolation.h"
#include "framework/core/collections/tuple.h"
#include "framework/foundation/debug_logging.h"
#include "framework/foundation/helper/debug_helper.h"

namespace Zelvoran::Maths {

/// Where a time lies between a start (0) and an end (1); it may lie outside them.
template <class T>
concept INormalisedTime = requires(const T& time) {
    { time.normalisedValue } -> std::convertible_to<float>;
};

struct ConstantNormalisedTime {
    float normalisedValue = 0;
};

/// A kind of time that can be ordered and, asked as a start, can place another time on the way to an end.
template <class TTime>
concept IInterpolationTime = requires(const TTime& time) {
    { time < time } -> std::convertible_to<bool>;
    { time.CreateNormalisedTime(time, time) } -> INormalisedTime;
};

/// Gives a value for any time from samples that arrive at irregular times.
template <IInterpolationTime TTime, class TData>
class IInterpolator {
public:
    virtual ~IInterpolator() = default;

    virtual void Reset(const TTime& initialTime, const TData& initialData) = 0;
    virtual void AddDataPoint(const TTime& time, const TData& data) = 0;
    virtual TData Interpolate(const TTime& time) const = 0;
};

/// What interpolators of every type share.
class BaseInterpolator : public IDebugLogType {
protected:
    /// To be switched on while looking for a fault.
    static constexpr bool renderDebugLines = false;
    static constexpr Helper::DebugHelper::LineAttributes resultDebugLineAttributes{{1, 0, 1}, 10};
};

/// Keeps the latest few samples, and works from the last two wherever the time lies, so it also extrapolates.
template <IInterpolationTime TTime, class TData>
class BaseInterpolatorOf : public BaseInterpolator, public IInterpolator<TTime, TData> {
public:
    static constexpr size_t maxDataPoints = 3;

    void Reset(const TTime& initialTime, const TData& initialData) override {
        dataToInterpolate = {{initialTime, initialData}};
    }
    /// A sample goes in front of one of the same time.
    void AddDataPoint(const TTime& time, const TData& data) override {
        TimeDataPair pair{time, data};
        const auto at = std::lower_bound(dataToInterpolate.begin(), dataToInterpolate.end(), pair);
        dataToInterpolate.insert(at, std::move(pair));
        while (dataToInterpolate.size() > maxDataPoints) RemoveFirst();
    }
    void RemoveFirst() {
        if (dataToInterpolate.empty()) throw Base::ArgumentOutOfRangeError("There is no data point to remove");
        dataToInterpolate.erase(dataToInterpolate.begin());
    }
    TData Interpolate(const TTime& time) const override {
        if (dataToInterpolate.empty())
            throw Base::ArgumentOutOfRangeError("Unexpected numer of data-points for interpolation.");
        const TimeDataPair& to = dataToInterpolate.back();
        if (dataToInterpolate.size() == 1) return ExtrapolateFromSinglePoint(to, time);
        return Interpolate(dataToInterpolate.end()[-2], to, time);
    }

protected:
    /// Ordered by time alone.
    struct TimeDataPair {
        TTime time;
        TData data;

        bool operator<(const TimeDataPair& other) const { return time < other.time; }
    };

    BaseInterpolatorOf(const TTime& initialTime, const TData& initialData)
        : dataToInterpolate{{initialTime, initialData}} {}

    /// Where the diagnostics of `LogIfDifferent` go.
    virtual void Log(const std::string& message) const = 0;
    /// Diagnostics for a step between two samples of different times.
    void LogIfDifferent(const TimeDataPair& from, const TimeDataPair& to, const TTime& /*time*/) const {
        if (from < to || to < from) Log("Interpolating between samples of different times");
    }
    void LogIfDifferent(const TimeDataPair& from, const TimeDataPair& to, const TTime& /*time*/,
                        const TData& /*result*/, float actualT) const {
        if (from < to || to < from)
            Log("Interpolated between samples of different times at " + std::to_string(actualT));
    }

    virtual TData ExtrapolateFromSinglePoint(const TimeDataPair& singlePoint, const TTime& /*currentTime*/) const {
        return singlePoint.data;
    }
    virtual TData Interpolate(const TimeDataPair& from, const TimeDataPair& to, const TTime& currentTime) const = 0;

    static auto CalculateNormalisedTime(const TimeDataPair& from, const TimeDataPair& to, const TTime& currentTime) {
        return from.time.CreateNormalisedTime(to.time, currentTime);
    }
    /// Not limited to 0..1.
    static float CalculateNormalisedTimeValue(const TimeDataPair& from, const TimeDataPair& to,
                                              const TTime& currentTime) {
        // Two samples of one time span nothing that could be divided by.
        return from.time < to.time ? CalculateNormalisedTime(from, to, currentTime).normalisedValue : 1;
    }

private:
    std::vector<TimeDataPair> dataToInterpolate;
};

/// Turns a direction evenly.
template <IInterpolationTime TTime>
class NormalLinearInterpolator : public BaseInterpolatorOf<TTime, Normal> {
public:
    using Interpolator = BaseInterpolatorOf<TTime, Normal>;
    using Interpolator::Interpolate;

    NormalLinearInterpolator(const TTime& initialTime, const Normal& initialData)
        : Interpolator(initialTime, initialData) {}

protected:
    void Log(const std::string& /*message*/) const override {}
    Normal Interpolate(const typename Interpolator::TimeDataPair& from, const typename Interpolator::TimeDataPair& to,
                       const TTime& currentTime) const override {
        return Normal::SlerpUnclamped(from.data, to.data,
                                      Interpolator::CalculateNormalisedTimeValue(from, to, currentTime));
    }
};

/// Turns a rotation evenly.
template <IInterpolationTime TTime>
class QuaternionLinearInterpolator : public BaseInterpolatorOf<TTime, Base::Quaternion> {
public:
    using Interpolator = BaseInterpolatorOf<TTime, Base::Quaternion>;
    using Interpolator::Interpolate;

    QuaternionLinearInterpolator(const TTime& initialTime, const Base::Quaternion& initialData)
        : Interpolator(initialTime, initialData) {}

protected:
    void Log(const std::string& /*message*/) const override {}
    Base::Quaternion Interpolate(const typename Interpolator::TimeDataPair& from,
                                 const typename Interpolator::TimeDataPair& to,
                                 const TTime& currentTime) const override {
        return Base::SlerpUnclamped(from.data, to.data,
                                    Interpolator::CalculateNormalisedTimeValue(from, to, currentTime));
    }
};

/// Moves a point in a straight line.
template <IInterpolationTime TTime>
class Vector3LinearInterpolator : public BaseInterpolatorOf<TTime, Base::Vector3> {
public:
    using Interpolator = BaseInterpolatorOf<TTime, Base::Vector3>;
    using Interpolator::Interpolate;

    Vector3LinearInterpolator(const TTime& initialTime, const Base::Vector3& initialData)
        : Interpolator(initialTime, initialData) {}

protected:
    void Log(const std::string& /*message*/) const override {}
    Base::Vector3 Interpolate(const typename Interpolator::TimeDataPair& from,
                              const typename Interpolator::TimeDataPair& to, const TTime& currentTime) const override {
        const Base::Vector3 result =
            Base::LerpUnclamped(from.data, to.data, Interpolator::CalculateNormalisedTimeValue(from, to, currentTime));
        if (BaseInterpolator::renderDebugLines) {
            Helper::DebugHelper::DrawCrosshair(result, 0.05f, BaseInterpolator::resultDebugLineAttributes);
        }
        return result;
    }
};

using PositionAndVelocity = Collections::Generic::Tuple<Base::Vector3, Base::Vector3>;

/// Moves a point along a cubic. Velocities are per interval between two samples, however long that is.
template <IInterpolationTime TTime>
class Vector3CubicHermiteInterpolator : public BaseInterpolatorOf<TTime, PositionAndVelocity> {
public:
    using Interpolator = BaseInterpolatorOf<TTime, PositionAndVelocity>;
    using Interpolator::Interpolate;

    Vector3CubicHermiteInterpolator(const TTime& initialTime, const PositionAndVelocity& initialData)
        : Interpolator(initialTime, initialData) {}

protected:
    void Log(const std::string& /*message*/) const override {}
    PositionAndVelocity Interpolate(const typename Interpolator::TimeDataPair& from,
                                    const typename Interpolator::TimeDataPair& to,
                                    const TTime& currentTime) const override {
        const float t = Interpolator::CalculateNormalisedTimeValue(from, to, currentTime);
        return {CalculateValue(from.data, to.data, t), CalculateVelocity(from.data, to.data, t)};
    }

public:
    static Base::Vector3 CalculateValue(const PositionAndVelocity& from, const PositionAndVelocity& to, float t) {
        return Base::Hermite(from.item1, from.item2, to.item1, to.item2, t);
    }
    /// Per unit of `t`.
    static Base::Vector3 CalculateVelocity(const PositionAndVelocity& from, const PositionAndVelocity& to, float t) {
        const float square = t * t;
        return from.item1 * (6 * square - 6 * t) + from.item2 * (3 * square - 4 * t + 1) +
               to.item1 * (6 * t - 6 * square) + to.item2 * (3 * square - 2 * t);
    }
};

}
