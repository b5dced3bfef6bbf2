#pragma once

#include "framework/core/manager.h"
#include "framework/services/analytics/analytics_controller.h"

namespace Zelvoran {
class FirebaseManager;
}

namespace Zelvoran::Analytics {

/// The one way to analytics: it passes each call on to every controller, and holds them back while not activated.
class AnalyticsManager : public Manager {
public:
    using AdvertType = Analytics::AdvertType;
    using AdvertMode = Analytics::AdvertMode;
    using RevenueData = Analytics::RevenueData;
    using TotalPlayTime = Analytics::TotalPlayTime;

    /// What is held back while not activated, one record for each call.
    struct Event {
        std::string Name;
        EventData Data;
    };
    struct Advert {
        AdvertType Type;
        AdvertMode Mode;
        std::string Placement;
    };
    struct Transaction {
        Shared<::Platform::Product> Product;
        std::string Payload;
        bool Restoring;
    };

    static constexpr const char* LogCategory = "Zelvoran.Analytics.AnalyticsManager";

    static constexpr const char* MonetisationEventName = "Monetisation";
    static constexpr const char* ProgressionEventName = "Progression";
    static constexpr const char* ResourceEventName = "Resource";
    static constexpr const char* DesignEventName = "Design";
    static constexpr const char* DebugEventName = "Debug";
    static constexpr const char* TotalPlayTimeEventName = "TotalPlayTime";
    static constexpr const char* TutorialCompleteEventName = "TutorialComplete";

    static constexpr const char* FirstParameterKey = "First";
    static constexpr const char* SecondParameterKey = "Second";
    static constexpr const char* ThirdParameterKey = "Third";
    static constexpr const char* ScoreParameterKey = "Score";
    static constexpr const char* LevelParameterKey = "Level";
    static constexpr const char* StatusParameterKey = "Status";
    static constexpr const char* ValueParameterKey = "Value";
    static constexpr const char* FlowTypeParameterKey = "FlowType";
    static constexpr const char* ItemTypeParameterKey = "ItemType";
    static constexpr const char* ItemIdParameterKey = "ItemID";
    static constexpr const char* AmountParameterKey = "Amount";
    static constexpr const char* CurrencyParameterKey = "Currency";

    static std::string AdvertProvider() { return "applovin"; }
    const Ref<FirebaseManager>& GetFirebaseManager() const { return firebaseManager; }

    /// For when the player's consent allows analytics. It sends what was held back, kind by kind.
    void Activate();
    void Deactivate();
    /// Runs the action once: now when activated, otherwise at the next activation. Bind it to its owner.
    EventToken RegisterActivatedAction(Action<> action);
    void UnegisterActivatedAction(EventToken& token) { HasActivated.Remove(token); }

    void SetExperiment(const std::string& name);
    void SetSegment(const std::string& name);
    void UpdatePlayerId(const std::string& id);

    void LogCustomEvent(const std::string& eventName, EventData eventData, bool addCommonParameters);
    void LogAdvert(AdvertType type, AdvertMode mode, const std::string& placement);
    void LogAdvert(AdvertType type, const std::string& placement) { LogAdvert(type, AdvertMode::Shown, placement); }
    void LogAdvertFailed(AdvertType type, const std::string& placement) {
        LogAdvert(type, AdvertMode::Failure, placement);
    }
    void LogAdvertClicked(AdvertType type, const std::string& placement) {
        LogAdvert(type, AdvertMode::Clicked, placement);
    }
    void LogAdvertReward(const std::string& placement) {
        LogAdvert(AdvertType::VideoReward, AdvertMode::Reward, placement);
    }
    void LogAdvertRevenue(const RevenueData& revenueData);
    void LogTransaction(const Shared<::Platform::Product>& product, const std::string& payload, bool restoring);
    void LogTotalPlayTime(TotalPlayTime totalPlayTime);
    void LogTutorialComplete();

protected:
    void OnInitialise() override;
    void OnRegister() override;

    const Ref<ExecutionManager>& GetExecutionManager() const { return executionManager; }

    /// The controllers, in the order in which they hear each call. An override appends its own to the base's.
    virtual std::vector<Shared<IAnalyticsController>> CreateControllers();
    /// In seconds.
    virtual int SessionTimeout() const = 0;
    virtual std::string GetPlayerId() = 0;
    virtual void AddCommonParameters(EventData& eventData) = 0;
    /// Called as revenue is logged, also while it is held back.
    virtual void AccumulateAdvertRevenue(AdvertType advertType, const std::string& currency, double amount) = 0;

private:
    void InitialiseControllers();
    void Send(const Action<IAnalyticsController&>& call);
    // Each sends its records in the order logged, and is emptied only once all have gone.
    void SendCachedEvents();
    void SendCachedTransactions();
    void SendCachedAdverts();
    void SendCachedAdvertRevenue();

    std::vector<Shared<IAnalyticsController>> analyticsControllers;
    bool activated = false;
    bool initialised = false;
    std::string experiement;
    std::string segment;
    std::string playerId;
    std::vector<Event> cachedEvents;
    std::vector<Transaction> cachedTransactions;
    std::vector<Advert> cachedAdverts;
    std::vector<RevenueData> cachedAdvertRevenue;
    Base::Event<> HasActivated;
    Ref<ExecutionManager> executionManager;
    Ref<FirebaseManager> firebaseManager;
};

}
