#pragma once

#include <map>
#include <typeindex>

#include "base/type_name.h"
#include "framework/core/notifications/notification.h"
#include "framework/foundation/helper/performance_counter_helper.h"
#include "framework/services/networking/rest_manager.h"

namespace Zelvoran::Networking {

/// Anything a session sends.
class ISessionMessage {
public:
    virtual ~ISessionMessage() = default;
};

/// An answer, decoded.
class ISessionMessageResponse {
public:
    virtual ~ISessionMessageResponse() = default;
};

/// What a sender tells the caller of one message: an answer, plain completion or an error. The sender makes exactly
/// one of the three calls, on the main thread.
template <class TMessage, class TMessageResponse, class TTransportResponse>
class SessionResponseOperationOf {
public:
    using Message = Shared<TMessage>;
    using TransportResponse = Shared<TTransportResponse>;
    using Response = Shared<TMessageResponse>;

    Event<const Message&, const TransportResponse&> completeAction;
    Event<const Message&, const TransportResponse&, const Response&> responseAction;
    /// True when it dealt with the error.
    std::function<bool(const Message&, const TransportResponse&)> errorHandler;

    void Begin(const Message& message) {
        const std::string typeName = message ? WithoutScope(SourceNameOf(typeid(*message))) : "";
        timing = Helper::PerformanceCounterHelper::BeginTiming("SessionCommand(" + typeName + ")");
    }
    void OnResponse(const Message& message, const TransportResponse& transportResponse, const Response& response) {
        responseAction(message, transportResponse, response);
        OnComplete(message, transportResponse);
    }
    void OnComplete(const Message& message, const TransportResponse& transportResponse) {
        completeAction(message, transportResponse);
        Helper::PerformanceCounterHelper::EndTiming(timing);
    }
    /// False when nobody handled the error.
    bool OnError(const Message& message, const TransportResponse& transportResponse) {
        Helper::PerformanceCounterHelper::EndTiming(timing);
        return errorHandler ? errorHandler(message, transportResponse) : false;
    }

private:
    Shared<Helper::IPerformanceCounterHandle> timing;
};
using SessionResponseOperation =
    SessionResponseOperationOf<ISessionMessage, ISessionMessageResponse, ITransportResponse>;

/// The transport of a session, supplied by the application. `responseType` is the type the answer is decoded into.
class ISessionSender {
public:
    virtual ~ISessionSender() = default;

    virtual void SendMessage(const Shared<ISessionMessage>& message) = 0;
    virtual void SendMessage(const Shared<ISessionMessage>& message,
                             const Shared<SessionResponseOperation>& operation) = 0;
    virtual void SendMessageReceiveResponse(const Shared<ISessionMessage>& message,
                                            const Shared<SessionResponseOperation>& operation,
                                            const std::type_info& responseType) = 0;
    template <class TResponse>
    void SendMessageReceiveResponse(const Shared<ISessionMessage>& message,
                                    const Shared<SessionResponseOperation>& operation) {
        SendMessageReceiveResponse(message, operation, typeid(TResponse));
    }
};

/// A session: it sends as its transport does, and can be closed. It is not itself a transport.
class ISession {
public:
    virtual ~ISession() = default;

    virtual void Close() = 0;
    virtual void SendMessage(const Shared<ISessionMessage>& message) = 0;
    virtual void SendMessage(const Shared<ISessionMessage>& message,
                             const Shared<SessionResponseOperation>& operation) = 0;
    virtual void SendMessageReceiveResponse(const Shared<ISessionMessage>& message,
                                            const Shared<SessionResponseOperation>& operation,
                                            const std::type_info& responseType) = 0;
    template <class TResponse>
    void SendMessageReceiveResponse(const Shared<ISessionMessage>& message,
                                    const Shared<SessionResponseOperation>& operation) {
        SendMessageReceiveResponse(message, operation, typeid(TResponse));
    }
};

/// Keeps at most one session of each type. Sessions live as persistent managed objects until the manager goes.
class CommandSessionManager : public Manager {
public:
    /// The game's view of a session; what it offers is the session's own.
    class ISessionAccessor {
    public:
        virtual ~ISessionAccessor() = default;
    };
    class CommandSession;
    class IApplicationCommandSession : public ISession {
    public:
        /// Only for a session that is also a `CommandSession`.
        template <class TCommand>
        Shared<TCommand> CreateCommand();
    };

    struct StoredSession {
        explicit StoredSession(Shared<CommandSession> currentSession) : commandSession(std::move(currentSession)) {}
        StoredSession(Shared<IApplicationCommandSession> sessionInterface,
                      Shared<ISessionAccessor> gameSessionInterface)
            : session(std::move(sessionInterface)), gameSession(std::move(gameSessionInterface)) {}

        Shared<IApplicationCommandSession> session;
        Shared<ISessionAccessor> gameSession;
        Shared<CommandSession> commandSession;
    };

    /// The session of exactly `TSession`, made on first use; a later sender is ignored. None when the session was
    /// stored through the other form.
    template <std::derived_from<CommandSession> TSession>
    Shared<TSession> AcquireSession(const Shared<ISessionSender>& sessionSender) {
        if (const auto found = sessionMap.find(typeid(TSession)); found != sessionMap.end()) {
            return found->second.commandSession.template As<TSession>();
        }
        const Shared<TSession> session = CreateManagedObject<TSession>();
        Store(typeid(TSession), StoredSession(Shared<CommandSession>(session)));
        PersistManagedObject(session);
        session->Sender = sessionSender;
        return session;
    }
    /// The same through the session's two faces, which are empty when it was stored by the form above.
    template <class TSession>
    requires std::derived_from<TSession, CommandSession> && std::derived_from<TSession, IApplicationCommandSession> &&
        std::derived_from<TSession, ISessionAccessor>
    void AcquireSession(const Shared<ISessionSender>& sessionSender,
                        Shared<IApplicationCommandSession>& sessionInterface,
                        Shared<ISessionAccessor>& gameSessionInterface) {
        if (!sessionSender) {
            throw NullReferenceError(
                "Session sender cannot be null, otherwise the session will not be able to talk to the outside world.");
        }
        if (const auto found = sessionMap.find(typeid(TSession)); found != sessionMap.end()) {
            sessionInterface = found->second.session;
            gameSessionInterface = found->second.gameSession;
            return;
        }
        const Shared<TSession> session = CreateManagedObject<TSession>();
        Store(typeid(TSession),
              StoredSession(Shared<IApplicationCommandSession>(session), Shared<ISessionAccessor>(session)));
        PersistManagedObject(session);
        session->Sender = sessionSender;
        sessionInterface = session;
        gameSessionInterface = session;
    }

    /// Forgets the session's type; the session itself is neither closed nor released.
    void UnregisterSession(const Shared<ISessionAccessor>& session);
    void UnregisterSession(const Shared<IApplicationCommandSession>& session);

private:
    void Store(const std::type_info& type, StoredSession entry);
    void Unregister(const std::type_info* type);

    std::map<std::type_index, StoredSession> sessionMap;
};

/// The base of sessions. Sending a command runs its own step first.
class CommandSessionManager::CommandSession : public ManagedObject<CommandSessionManager> {
public:
    class Command;
    class RestCommand;

    /// Announced before and after an action that a session runs.
    class ActionNotification : public BaseNotification {
    public:
        enum class Mode { Invalid = 0, Before = 1, After = 2 };
        Mode mode = Mode::Invalid;
    };

    Shared<ISessionSender> Sender;

    virtual void SendMessage(const Shared<ISessionMessage>& message);
    virtual void SendMessage(const Shared<ISessionMessage>& message, const Shared<SessionResponseOperation>& operation);
    virtual void SendMessageReceiveResponse(const Shared<ISessionMessage>& message,
                                            const Shared<SessionResponseOperation>& operation,
                                            const std::type_info& responseType);
    template <class TResponse>
    void SendMessageReceiveResponse(const Shared<ISessionMessage>& message,
                                    const Shared<SessionResponseOperation>& operation) {
        SendMessageReceiveResponse(message, operation, typeid(TResponse));
    }

    template <class TCommand>
    Shared<TCommand> CreateCommand();

protected:
    /// Raises `notification` with `Before`, runs `action` when there is one, and raises it with `After`.
    template <std::derived_from<ActionNotification> TActionNotification>
    void InvokeAction(TActionNotification& notification, const Action<>& action) {
        notification.mode = ActionNotification::Mode::Before;
        Trigger(notification);
        if (action) action();
        notification.mode = ActionNotification::Mode::After;
        Trigger(notification);
        notification.mode = ActionNotification::Mode::Invalid;
    }

private:
    static void RunLocalStep(const Shared<ISessionMessage>& message);
};

/// Work of a session that runs as it is sent.
class CommandSessionManager::CommandSession::Command {
public:
    virtual ~Command() = default;
    virtual void Process() = 0;

    Ref<CommandSession> session;
};

/// One REST call, described for senders that speak REST.
class CommandSessionManager::CommandSession::RestCommand : public Command {
public:
    virtual std::string Resource() const = 0;
    virtual std::map<std::string, std::string> Headers() const = 0;
    virtual std::vector<std::pair<std::string, std::string>> QueryParameters() const = 0;
    virtual RestManager::RequestMethod Method() const = 0;
};

DESCRIBE_ENUM(CommandSessionManager::CommandSession::ActionNotification::Mode, Invalid, Before, After)

template <class TCommand>
Shared<TCommand> CommandSessionManager::CommandSession::CreateCommand() {
    const auto command = MakeShared<TCommand>();
    command->session = this;
    return command;
}

template <class TCommand>
Shared<TCommand> CommandSessionManager::IApplicationCommandSession::CreateCommand() {
    return dynamic_cast<CommandSession&>(*this).template CreateCommand<TCommand>();
}

}
