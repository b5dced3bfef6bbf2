#pragma once

#include "base/event.h"
#include "framework/foundation/maths/interpolators.h"

namespace Zelvoran::Maths {

/// Blends out the jump that a new sample causes in an interpolated value.
template <IInterpolationTime TTime, class TData>
class IInterpolatorErrorCorrection {
public:
    virtual ~IInterpolatorErrorCorrection() = default;

    virtual bool IsEnabled() const = 0;
    /// Takes the value last shown, and what the samples now say it should have been.
    virtual void Reset(const TTime& startTime, const TData& interpolatedData, const TData& correctedData) = 0;
    virtual TData Apply(const TTime& currentTime, const TData& currentData) = 0;
};

/// What error corrections of every type share.
class BaseInterpolatorErrorCorrection : public IDebugLogType {
protected:
    /// For subclasses that draw the error.
    static constexpr bool renderDebugLines = false;
    static constexpr Helper::DebugHelper::LineAttributes initialErrorDebugLineAttributes{{1, 0, 0}, 10};
    static constexpr Helper::DebugHelper::LineAttributes currentErrorDebugLineAttributes{{0, 0, 1}, 10};
};

/// A correction that runs from its reset until a step reports that it has finished.
template <IInterpolationTime TTime, class TData>
class BaseInterpolatorErrorCorrectionOf : public BaseInterpolatorErrorCorrection,
                                          public IInterpolatorErrorCorrection<TTime, TData> {
public:
    bool IsEnabled() const override { return isEnabled; }
    /// A subclass that needs the two values overrides this and calls it.
    void Reset(const TTime& time, const TData& /*interpolatedData*/, const TData& /*correctedData*/) override {
        startTime = time;
        endTime = CalculateEndTime(time);
        isEnabled = true;
    }
    TData Apply(const TTime& currentTime, const TData& currentData) override {
        TData correctedData = currentData;
        if (Apply(currentTime, currentData, correctedData)) isEnabled = false;
        return correctedData;
    }

protected:
    /// Writes the corrected value, and answers whether the correction has finished.
    virtual bool Apply(const TTime& currentTime, const TData& currentData, TData& correctedData) = 0;
    virtual TTime CalculateEndTime(const TTime& startTime) const = 0;
    auto CalculateNormalisedTime(const TTime& currentTime) const {
        return startTime.CreateNormalisedTime(endTime, currentTime);
    }

private:
    TTime startTime{};
    TTime endTime{};
    bool isEnabled = false;
};

/// A stream of samples that gives a value for any time and tells listeners of each one it works out.
template <IInterpolationTime TTime, class TData>
class IInterpolation {
public:
    virtual ~IInterpolation() = default;

    virtual Base::Event<const TTime&, const TData&>& OnUpdate() = 0;
    virtual const TData& CurrentData() const = 0;
    virtual void Reset(const TTime& time, const TData& data) = 0;
    virtual void AddDataPoint(const TTime& time, const TData& data) = 0;
    virtual void ResetErrorCorrection(const TTime& time) = 0;
    virtual void CalculateInterpolatedData(const TTime& time) = 0;
};

/// Drives an interpolator: remembers the last value, corrects it if asked to, and tells listeners. One thread drives
/// it; listeners may come and go from any.
template <IInterpolationTime TTime, class TData>
class Interpolation final : public IInterpolation<TTime, TData> {
public:
    using ErrorCorrection = Base::Shared<IInterpolatorErrorCorrection<TTime, TData>>;

    template <std::derived_from<IInterpolator<TTime, TData>> TInterpolator>
    static Interpolation Create(const TTime& initialTime, const TData& initialData,
                                ErrorCorrection errorCorrection = {}) {
        return Interpolation(std::make_unique<TInterpolator>(initialTime, initialData), std::move(errorCorrection),
                             initialTime, initialData);
    }

    Base::Event<const TTime&, const TData&> onUpdate;

    Base::Event<const TTime&, const TData&>& OnUpdate() override { return onUpdate; }
    const TData& CurrentData() const override { return lastCalculatedData; }

    /// Leaves the error correction as it is.
    void Reset(const TTime& time, const TData& data) override {
        lastCalculatedTime = time;
        lastCalculatedData = data;
        interpolator->Reset(time, data);
    }
    void AddDataPoint(const TTime& time, const TData& data) override { interpolator->AddDataPoint(time, data); }
    void ResetErrorCorrection(const TTime& time) override {
        if (errorCorrection)
            errorCorrection->Reset(time, lastCalculatedData, interpolator->Interpolate(lastCalculatedTime));
    }
    void CalculateInterpolatedData(const TTime& time) override {
        TData data = interpolator->Interpolate(time);
        if (errorCorrection && errorCorrection->IsEnabled()) data = errorCorrection->Apply(time, data);
        lastCalculatedTime = time;
        lastCalculatedData = data;
        onUpdate(time, data);
    }

private:
    Interpolation(std::unique_ptr<IInterpolator<TTime, TData>> interpolator, ErrorCorrection errorCorrection,
                  const TTime& time, const TData& data)
        : interpolator(std::move(interpolator)),
          errorCorrection(std::move(errorCorrection)),
          lastCalculatedTime(time),
          lastCalculatedData(data) {
        Reset(time, data);
    }

    std::unique_ptr<IInterpolator<TTime, TData>> interpolator;
    ErrorCorrection errorCorrection;
    TTime lastCalculatedTime;
    TData lastCalculatedData;
};

}
