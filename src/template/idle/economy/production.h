#pragma once

#include "template/idle/economy/economy_part.h"
#include "template/idle/moving_average.h"

namespace Template {

/// Pays for what the world produces, and keeps the figures that analytics and the earnings average need.
class Production : public EconomyPart {
public:
    using EconomyPart::EconomyPart;

    /// Every window of the average holds the saved average until it has earnings of its own.
    void StartEarningsAverage();
    void AdvanceEarningsWindow(float seconds);

    /// With an `upgradeId`, a product is worth only what that upgrade adds. `reference` is passed on to the listeners.
    void ProcessProduct(AreaId areaId, int count, const Ref<Engine::Object>& reference, int zone = 0,
                        const std::string& upgradeId = "");
    /// 0 for an area without a building.
    double GetProductValue(const std::string& areaId, int zone = 0) const;
    void AccumulateProduct(int count, double amount);
    void LogAccumulatedProduct();
    /// The mean earnings of the last twelve windows of 120 seconds.
    double OfflineEarnings120sMovingAverage() const;
    void SetOfflineEarnings120sMovingAverage(double value);

private:
    double ValueOf(AreaId areaId) const;

    int accumulatedProduct = 0;
    double accumulatedCurrency = 0;
    double totalEarnings = 0;
    float earningsTime = 0;
    std::optional<MovingAverage> average;
};

}
