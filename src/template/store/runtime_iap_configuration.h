#pragma once

#include "template/prelude.h"

namespace Template {

/// A game has at most one product of each kind after the first two.
enum class IapType { Consumable, NonConsumable, NoAds, Skip, Manager, DoubleMoney, Customise };
DESCRIBE_ENUM(IapType, Consumable, NonConsumable, NoAds, Skip, Manager, DoubleMoney, Customise)

/// The products that the game sells for real money.
class RuntimeIapConfiguration : public Engine::Asset {
public:
    struct Iap {
        using IapType = Template::IapType;

        static void Describe(Reflect<Iap>& type);

        std::string suffix;
        IapType type = IapType::Consumable;
    };

    static constexpr const char* RuntimeIapConfigurationName = "configuration/runtimeiapconfiguration";

    static void Describe(Reflect<RuntimeIapConfiguration>& type);
    /// Empty when the content has none.
    static Shared<RuntimeIapConfiguration> GetInstance();

    /// The prefix, or without one the package's name.
    std::string IapIdentifier() const;
    std::string GetIapIdentifier(const Iap& iap) const { return IapIdentifier() + "." + iap.suffix; }

    std::string iapPrefix;
    std::vector<Iap> iapList;
    /// Whether any purchase at all switches these off.
    bool noAdsOnPurchase = false;
    bool noInterstitialsOnPurchase = false;
    bool noBannersOnPurchase = false;
};

}
