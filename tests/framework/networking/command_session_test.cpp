/*
 * Checks how command sessions are handed out by their manager and how they pass messages to a
 * sender. The test's session, command and sender write words into one shared list, so the order of
 * steps can be compared as a sequence. The fixture clears that list, boots the manager and only
 * then fetches it. Sessions are acquired in one of two forms, as a single object or as a pair of
 * interfaces, and a type registered in one form is not available in the other.
 */
#include "framework/services/networking/command_session_manager.h"

#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Zelvoran::Networking;
using Session = CommandSessionManager::CommandSession;
using testing::ElementsAre;

// Global because the commands and sessions are created by the framework, which leaves no place to
// pass a list in.
std::vector<std::string> heard;

class StationSessions : public CommandSessionManager {};

// Joins the two interfaces to the behaviour in Session by forwarding. The using declarations make
// CreateCommand and the typed send callable from the tests.
class RosterSession : public Session,
                      public CommandSessionManager::IApplicationCommandSession,
                      public CommandSessionManager::ISessionAccessor {
public:
    using Session::CreateCommand;
    using Session::SendMessageReceiveResponse;

    void Close() override {}
    // The qualified name matters here and in the overrides below: an unqualified call would reach
    // this override again and never end.
    void SendMessage(const Shared<ISessionMessage>& message) override { Session::SendMessage(message); }
    void SendMessage(const Shared<ISessionMessage>& message,
                     const Shared<SessionResponseOperation>& operation) override {
        Session::SendMessage(message, operation);
    }
    void SendMessageReceiveResponse(const Shared<ISessionMessage>& message,
                                    const Shared<SessionResponseOperation>& operation,
                                    const std::type_info& responseType) override {
        Session::SendMessageReceiveResponse(message, operation, responseType);
    }

    struct Shift : ActionNotification {};
    void RunShift(Shift& shift) {
        InvokeAction(shift, [] { heard.push_back("action"); });
    }
};
// A type of its own, so that it can be acquired in the paired form while RosterSession is taken in
// the single one.
class PatrolSession : public RosterSession {};

// Both a command and a message, so a session can recognise it on sending and run its step first.
class Recruit : public Session::Command, public ISessionMessage {
public:
    void Process() override { heard.push_back("process"); }
};

class RecordingSender : public ISessionSender {
public:
    void SendMessage(const Shared<ISessionMessage>&) override { heard.push_back("send"); }
    void SendMessage(const Shared<ISessionMessage>&, const Shared<SessionResponseOperation>&) override {
        heard.push_back("send with operation");
    }
    void SendMessageReceiveResponse(const Shared<ISessionMessage>&, const Shared<SessionResponseOperation>&,
                                    const std::type_info& responseType) override {
        // Records the type only as int or other, since the text of type_info::name() differs
        // between compilers.
        heard.push_back(std::string("send for ") + (responseType == typeid(int) ? "int" : "other"));
    }
};

class CommandSessionTest : public FrameworkTest {
public:
    CommandSessionTest() {
        heard.clear();
        Boot<StationSessions>();
        sessions = GetManager<StationSessions>();
    }

    Ref<StationSessions> sessions;
    Shared<ISessionSender> sender = MakeShared<RecordingSender>();
};

TEST_F(CommandSessionTest, OneSessionForEachTypeAndForm) {
    const Shared<RosterSession> roster = sessions->AcquireSession<RosterSession>(sender);
    EXPECT_EQ(roster->Sender, sender);
    // The session already exists, so it is returned as it is and the second sender is ignored.
    EXPECT_EQ(sessions->AcquireSession<RosterSession>(MakeShared<RecordingSender>()), roster);
    EXPECT_EQ(roster->Sender, sender);

    Shared<CommandSessionManager::IApplicationCommandSession> application;
    Shared<CommandSessionManager::ISessionAccessor> game;
    // RosterSession is held in the single form, so asking for the pair leaves both handles empty
    // instead of throwing.
    sessions->AcquireSession<RosterSession>(sender, application, game);
    EXPECT_FALSE(application.HasObject());
    EXPECT_FALSE(game.HasObject());

    sessions->AcquireSession<PatrolSession>(sender, application, game);
    ASSERT_TRUE(application.HasObject());
    // The interfaces are separate bases at different addresses, so the pointers cannot be compared
    // directly. Casting down to the session and up to the other interface shows that both handles
    // belong to one object.
    EXPECT_EQ(game.Get(),
              static_cast<CommandSessionManager::ISessionAccessor*>(dynamic_cast<PatrolSession*>(application.Get())));
    EXPECT_FALSE(sessions->AcquireSession<PatrolSession>(sender).HasObject());
    // A null sender is refused even though a session of this type is registered already.
    EXPECT_THROW(sessions->AcquireSession<PatrolSession>(nullptr, application, game), NullReferenceError);

    // Either handle removes the whole session, so removing it again through the other one throws.
    sessions->UnregisterSession(game);
    EXPECT_THROW(sessions->UnregisterSession(application), InvalidOperationError);
    sessions->UnregisterSession(Shared<CommandSessionManager::IApplicationCommandSession>(roster));
    const Shared<RosterSession> again = sessions->AcquireSession<RosterSession>(sender);
    // The comparison is meaningful because roster keeps the old object alive; otherwise the new
    // one could be given the same address.
    EXPECT_NE(again, roster);
    RunFrames();
    // Being unregistered does not cut a session off from its manager, not even after some frames.
    EXPECT_TRUE(roster->GetManager());
}

TEST_F(CommandSessionTest, ACommandRunsItsStepBeforeTheSenderSeesIt) {
    const Shared<RosterSession> roster = sessions->AcquireSession<RosterSession>(sender);
    const Shared<Recruit> recruit = roster->CreateCommand<Recruit>();
    // Creating the command through the session is what ties it to that session.
    EXPECT_EQ(recruit->session.Get(), static_cast<Session*>(roster.Get()));
    const auto operation = MakeShared<SessionResponseOperation>();
    roster->SendMessage(recruit);
    roster->SendMessage(recruit, operation);
    roster->SendMessageReceiveResponse<int>(recruit, operation);
    // A null message has no step to run, yet it is still passed on, hence the lone send at the end
    // of the list.
    roster->SendMessage(nullptr);
    EXPECT_THAT(heard,
                ElementsAre("process", "send", "process", "send with operation", "process", "send for int", "send"));
}

TEST_F(CommandSessionTest, AnOperationReportsTheAnswerBeforeCompletionAndErrorsToItsHandler) {
    SessionResponseOperation operation;
    Tracked owner;
    // Added before the response listener on purpose: the order heard below comes from the
    // operation, not from the order of adding.
    operation.completeAction.Add(&owner, Action<const Shared<ISessionMessage>&, const Shared<ITransportResponse>&>(
                                             [](const auto&, const auto&) { heard.push_back("complete"); }));
    operation.responseAction.Add(&owner,
                                 Action<const Shared<ISessionMessage>&, const Shared<ITransportResponse>&,
                                        const Shared<ISessionMessageResponse>&>(
                                     [](const auto&, const auto&, const auto&) { heard.push_back("response"); }));
    operation.Begin(MakeShared<Recruit>());
    operation.OnResponse(nullptr, nullptr, nullptr);
    EXPECT_THAT(heard, ElementsAre("response", "complete"));
    // Without a handler an error counts as not handled; with one, the handler's own answer is
    // returned.
    EXPECT_FALSE(operation.OnError(nullptr, nullptr));
    operation.errorHandler = [](const auto&, const auto&) { return true; };
    EXPECT_TRUE(operation.OnError(nullptr, nullptr));
}

TEST_F(CommandSessionTest, AnActionIsAnnouncedBeforeAndAfter) {
    const Shared<RosterSession> roster = sessions->AcquireSession<RosterSession>(sender);
    // The mode is written down at once because the same notification object is used throughout: it
    // is Before, then After, and Invalid once the run is over.
    Bus().Listen<RosterSession::Shift>(
        Zelvoran::NotificationManagement::Listener(sessions.Get()),
        [](const RosterSession::Shift& shift) { heard.push_back(EnumName(shift.mode)); });
    RosterSession::Shift shift;
    roster->RunShift(shift);
    EXPECT_THAT(heard, ElementsAre("Before", "action", "After"));
    EXPECT_EQ(shift.mode, Session::ActionNotification::Mode::Invalid);
}

}
}
