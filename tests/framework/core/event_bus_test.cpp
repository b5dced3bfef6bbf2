#include "framework/core/pattern/controller_group.h"
#include "framework/core/pattern/reference_count.h"
#include "support/framework/framework_test.h"

namespace Zelvoran {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

struct Ping : BaseNotification {
    explicit Ping(int value = 0) : value(value) {}
    int value;
};
struct LoudPing : Ping {};
struct Ear : Tracked, INotificationListener {};

class EventBusTest : public Testing::FrameworkTest {
public:
    EventBusTest() { Boot<>(); }

    void Listen(int ear, int priority = 0, Action<> then = {}) {
        const auto heard = [this, ear, then](const Ping&) {
            log += std::to_string(ear);
            if (then) then();
        };
        Bus().Listen<Ping>(ear < 0 ? NotificationManagement::Listener() : NotificationManagement::Listener(ears[ear]),
                           MakeShared<NotificationManagement::NotificationTriggerAction<Ping>>(heard, priority));
    }
    std::string Heard(const INotification& notification = Ping()) {
        Bus().Trigger(notification);
        return std::exchange(log, "");
    }

    std::array<Ear, 6> ears;
    std::string log;
};

TEST_F(EventBusTest, DeliversByExactClassAndPriority) {
    for (const int ear : {0, 1, 2, 3}) Listen(ear);
    EXPECT_EQ(Heard(), "2310");
    Listen(4, -1);
    Listen(5, 5);
    EXPECT_THROW(Listen(5), ArgumentError);
    EXPECT_EQ(Heard(), "523104");
    EXPECT_EQ(Heard(LoudPing()), "");
    EXPECT_THROW(Bus().StopListener(nullptr), ArgumentError);
}

TEST_F(EventBusTest, TriggersMayListenAndStopDuringADelivery) {
    Listen(0, 2, [&] {
        for (const int ear : {0, 1}) Bus().StopListener(ears[ear]);
        Listen(3);
    });
    Listen(1, 1);
    Listen(2, -1, [&] { Bus().StopListener<Ping>(ears[2]); });
    EXPECT_EQ(Heard(), "02");
    EXPECT_EQ(Heard(), "3");
    EXPECT_FALSE(Bus().IsListening<Ping>(ears[2]));
}

TEST_F(EventBusTest, AnErrorStopsOnlyThatDelivery) {
    bool fails = true;
    Listen(0, 1, [&] {
        if (std::exchange(fails, false)) throw Error("broken");
    });
    Listen(1);
    EXPECT_THROW(Heard(), Error);
    EXPECT_EQ(Heard(), "001");
}

TEST_F(EventBusTest, SkipsFailedPredicatesAndListenersThatAreGone) {
    auto ear = std::make_unique<Ear>();
    Bus().Listen<Ping>(
        *ear, [&](const Ping&) { log += "heard"; }, [](const Ping& ping) { return ping.value > 0; });
    EXPECT_EQ(Heard(Ping(0)), "");
    EXPECT_EQ(Heard(Ping(1)), "heard");
    ear.reset();
    EXPECT_EQ(Heard(Ping(1)), "");

    // A test of the base class, for a trigger of the derived one.
    Bus().Listen<LoudPing, Ping>(
        ears[0], [&](const LoudPing&) { log += "loud"; }, [](const Ping& ping) { return ping.value == 0; });
    EXPECT_EQ(Heard(LoudPing()), "loud");
    EXPECT_EQ(Heard(Ping(0)), "");
}

TEST_F(EventBusTest, StoppingWhatIsNotThereDoesNothingAndTheLastToStopEndsTheType) {
    Bus().StopListener<Ping>(ears[0]);
    Bus().StopListener(ears[0]);
    Listen(0);
    EXPECT_THAT([&] { Listen(0); },
                ThrowsMessage<ArgumentError>(HasSubstr("'Zelvoran::(anonymous namespace)::Ear' already exists")));
    Bus().StopListener<LoudPing>(ears[0]);
    EXPECT_TRUE(Bus().IsListening<Ping>(ears[0]));
    Bus().StopListener(ears[0]);
    EXPECT_FALSE(Bus().IsListening<Ping>(ears[0]));
    EXPECT_EQ(Heard(), "");

    for (const auto& refused : std::initializer_list<Action<>>{
             [&] { Listen(-1); }, [&] { Bus().StopListener<Ping>(nullptr); }, [&] { Bus().StopListener(nullptr); }}) {
        EXPECT_THAT(refused, ThrowsMessage<ArgumentError>(StrEq("Specified notificationListener cannot be null")));
    }
    // An empty trigger is refused when it is given, not met as a crash at the next delivery.
    EXPECT_THROW(Bus().Listen<Ping>(ears[1], Shared<NotificationManagement::INotificationTriggerOf<Ping>>()),
                 ArgumentNullError);
    EXPECT_FALSE(Bus().IsListening<Ping>(ears[1]));
    EXPECT_EQ(Heard(), "");
}

struct Plain : Pattern::BaseNotificationController {
    using BaseNotificationController::SetIsInitialised;
    void OnInitialisationComplete() override { ++reports; }
    int reports = 0;
};
struct Proxied : Pattern::BaseNotificationControllerOf<Ear> {
    using BaseNotificationControllerOf::SetIsInitialised;
    void OnInitialisationComplete() override {}
};

TEST_F(EventBusTest, FindsTheListenerOfATriggerAndChecksItsMaps) {
    const auto trigger = MakeShared<NotificationManagement::NotificationTriggerAction<Ping>>([](const Ping&) {}, 3);
    Bus().Listen<Ping>(ears[1], trigger);
    Listen(0);
    EXPECT_TRUE(Bus().GetListener(typeid(Ping), *trigger) == NotificationManagement::Listener(ears[1]));
    const NotificationManagement::NotificationTriggerAction<Ping> stranger([](const Ping&) {}, 3);
    for (const std::type_index type : {std::type_index(typeid(Ping)), std::type_index(typeid(LoudPing))}) {
        EXPECT_THAT([&] { Bus().GetListener(type, stranger); },
                    ThrowsMessage<ArgumentOutOfRangeError>(StrEq("Cannot find the specified trigger.")));
    }

    for (const int ear : {0, 1, 2}) EXPECT_NO_THROW(Bus().ValidateListener(ears[ear]));
    EXPECT_NO_THROW(Bus().ValidateRemovedListener(ears[2]));
    EXPECT_THAT([&] { Bus().ValidateRemovedListener(ears[1]); },
                ThrowsMessage<InvalidOperationError>(StrEq("Listener [Ear] is still present in listener-map")));
    Bus().StopListener(ears[1]);
    EXPECT_NO_THROW(Bus().ValidateRemovedListener(ears[1]));
}

TEST_F(EventBusTest, AControllerGroupReportsATickAfterItsLastControllerAndAgainAfterAReset) {
    EXPECT_THROW(Proxied::Create<Proxied>(*initialiser), InvalidOperationError);
    const auto plain = Plain::Create<Plain>(*initialiser);
    const auto proxied = Proxied::Create<Proxied>(*initialiser, ears[0]);
    const auto group = Pattern::ControllerGroup::Create([&] { log += "ready"; });
    group->RegisterController(plain);
    group->RegisterController(proxied);
    EXPECT_THROW(group->UnregisterController(*plain), InvalidOperationError);

    for (const int round : {1, 2}) {
        plain->Listen<Ping>(plain, [&](const Ping&) { log += "ping"; });
        for (const bool ready : {true, true}) plain->SetIsInitialised(ready);
        for (const bool ready : {true, false}) proxied->SetIsInitialised(ready);
        RunFrames(3);
        EXPECT_EQ(plain->reports, round);

        proxied->SetIsInitialised(true);
        RunFrames();
        EXPECT_FALSE(group->AllControllersInitialised());
        RunFrames();
        EXPECT_EQ(Heard(), "readyping");
        EXPECT_THROW(group->RegisterController(plain), InvalidOperationError);
        group->Reset();
    }
    group->Dispose();
    EXPECT_EQ(Heard(), "");
}

TEST(ReferenceCountTest, NeverGoesBelowZero) {
    Pattern::ReferenceCount<std::string> count("held");
    EXPECT_THAT([&] { count.Release(); },
                ThrowsMessage<InvalidOperationError>(StrEq("Reference count is already 0, cannot release any more.")));
    count.Acquire();
    count.Release();
    EXPECT_EQ(count.GetReferenceCount(), 0);
    EXPECT_EQ(count.Data(), "held");
}

}
}
