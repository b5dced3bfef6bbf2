/*
 * Pays out finished products and keeps two running records of the income. One gathers counts and
 * amounts until they are logged to analytics as a single entry. The other sums the earnings of a
 * time window and feeds them into a saved moving average when the window closes.
 * `StartEarningsAverage` must run before the first window closes.
 */
#include "template/idle/economy/production.h"

#include "base/maths.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/idle/economy/economy.h"
#include "template/idle/world_interfaces.h"

namespace Template {

namespace {

// The key names no world, so all worlds share one average.
constexpr const char* offlineEarnings120sMovingAverageKey = "OfflineEarnings120sMovingAverage";
constexpr float windowSeconds = 120;
constexpr int windowCount = 12;

}

void Production::ProcessProduct(AreaId areaId, int count, const Ref<Engine::Object>& reference, int /*zone*/,
                                const std::string& upgradeId) {
    // Without an upgrade id the building of the area sets the value. Three products worth 2.5 each
    // pay 7.5, while the event below carries the value of a single one.
    const double value =
        upgradeId.empty() ? ValueOf(areaId) : economy.upgrades.GetUpgradeProductValue(areaId, upgradeId);
    const double amount = value * count;
    economy.wallet.ChangeSoftCurrency(amount, ResourceItemType::Earnings, EnumName(areaId));
    totalEarnings += amount;
    AccumulateProduct(count, amount);
    economy.events.ProductHasProcessed(count, value, reference, areaId);
}

double Production::GetProductValue(const std::string& areaId, int /*zone*/) const {
    const std::optional<AreaId> parsed = TryParseEnum<AreaId>(areaId);
    // A name that is no area is worth 0 rather than an error.
    return parsed ? ValueOf(*parsed) : 0;
}

double Production::ValueOf(AreaId areaId) const {
    const Ref<IBuildingsController> buildings = economy.host.Buildings();
    // The buildings are empty until they have loaded, and a product is worth 0 until then.
    const Ref<IBuilding> building = buildings ? buildings->FindBuilding(areaId) : nullptr;
    return building ? building->ProductValue() : 0;
}

void Production::AccumulateProduct(int count, double amount) {
    accumulatedProduct += count;
    accumulatedCurrency += amount;
}

void Production::LogAccumulatedProduct() {
    // With nothing gathered there is no entry to log. Otherwise both totals restart together, so
    // that the next count and amount cover the same products.
    if (accumulatedProduct <= 0) return;
    economy.wallet.LogCurrencySource(ResourceItemType::Earnings, economy.analytics.GetNumericId(accumulatedProduct),
                                     accumulatedCurrency);
    accumulatedProduct = 0;
    accumulatedCurrency = 0;
}

// The sum of the windows must stay finite, or the average would be lost for good.
double Production::OfflineEarnings120sMovingAverage() const {
    // Twelve windows at this bound add up to 12/13 of the largest double, which leaves room for
    // one more.
    constexpr double largest = std::numeric_limits<double>::max() / (windowCount + 1);
    return Clamp(economy.Saves().GetFiniteDouble(offlineEarnings120sMovingAverageKey), -largest, largest);
}

void Production::SetOfflineEarnings120sMovingAverage(double value) {
    economy.Saves().SetDouble(offlineEarnings120sMovingAverageKey, value);
}

// The saved average seeds the new one, so the earnings of earlier sessions still count.
void Production::StartEarningsAverage() { average.emplace(windowCount, OfflineEarnings120sMovingAverage()); }

void Production::AdvanceEarningsWindow(float seconds) {
    // The check precedes the addition, so a window closes on the call after it has filled.
    // Starting from 0 in steps of 50 seconds, the time reaches 150 on the third call, and the
    // fourth saves the average and begins again at 50.
    if (earningsTime >= windowSeconds) {
        SetOfflineEarnings120sMovingAverage(average.value().AddValue(totalEarnings));
        earningsTime = 0;
        totalEarnings = 0;
    }
    earningsTime += seconds;
}

}
