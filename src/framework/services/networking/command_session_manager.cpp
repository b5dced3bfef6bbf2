/*
 * Holds the type-keyed registry behind the session templates, and the sending path on which a
 * command does its local work before its message reaches the sender. If that work throws, nothing
 * is sent.
 */
#include "framework/services/networking/command_session_manager.h"

namespace Zelvoran::Networking {

REGISTER_TYPE(CommandSessionManager);

void CommandSessionManager::UnregisterSession(const Shared<ISessionAccessor>& session) {
    // `typeid` on the dereferenced pointer gives the object's own class rather than the interface,
    // which matches the key used when storing. A null session becomes a null type, which
    // `Unregister` rejects.
    Unregister(session ? &typeid(*session) : nullptr);
}

void CommandSessionManager::UnregisterSession(const Shared<IApplicationCommandSession>& session) {
    Unregister(session ? &typeid(*session) : nullptr);
}

void CommandSessionManager::Store(const std::type_info& type, StoredSession entry) {
    // Checked first because `emplace` would silently keep the old entry.
    if (sessionMap.contains(type)) {
        throw InvalidOperationError("Session of type " + WithoutScope(SourceNameOf(type)) + " already exists");
    }
    sessionMap.emplace(type, std::move(entry));
}

void CommandSessionManager::Unregister(const std::type_info* type) {
    // Unregistering the same session twice throws, as the second `erase` removes 0 entries.
    if (!type || sessionMap.erase(*type) == 0)
        throw InvalidOperationError("Cannot unregister session - not registered");
}

void CommandSessionManager::CommandSession::RunLocalStep(const Shared<ISessionMessage>& message) {
    // A null message or one that is no command casts to null and has no local step.
    if (auto* command = dynamic_cast<Command*>(message.Get())) command->Process();
}

void CommandSessionManager::CommandSession::SendMessage(const Shared<ISessionMessage>& message) {
    RunLocalStep(message);
    Sender->SendMessage(message);
}

void CommandSessionManager::CommandSession::SendMessage(const Shared<ISessionMessage>& message,
                                                        const Shared<SessionResponseOperation>& operation) {
    // Timing starts before the local step, so the measured span includes `Process`, and the handle
    // exists before the sender can answer.
    operation->Begin(message);
    RunLocalStep(message);
    Sender->SendMessage(message, operation);
}

void CommandSessionManager::CommandSession::SendMessageReceiveResponse(
    const Shared<ISessionMessage>& message, const Shared<SessionResponseOperation>& operation,
    const std::type_info& responseType) {
    operation->Begin(message);
    RunLocalStep(message);
    Sender->SendMessageReceiveResponse(message, operation, responseType);
}

}
