#pragma once

#include "base/json.h"
#include "framework/core/manager.h"

namespace Zelvoran::StatusManagement {

/// Takes the facts that would go with a report of a problem.
class IStatusLogging {
public:
    virtual ~IStatusLogging() = default;

    /// A null value removes the key.
    virtual void SetKeyValue(const std::string& key, const Json& value) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void SetUserIdentifier(const std::string& userId) = 0;
    virtual void SetUsername(const std::string& username) = 0;
    virtual void SetUserEmailAddress(const std::string& emailAddress) = 0;
};

/// Keeps the facts and sends them nowhere.
class DummyStatusLogging : public IStatusLogging, public IDebugLogType {
public:
    void SetKeyValue(const std::string& key, const Json& value) override;
    void Log(const std::string&) override {}
    void SetUserIdentifier(const std::string& value) override { userIdentifier = value; }
    void SetUsername(const std::string& value) override { username = value; }
    void SetUserEmailAddress(const std::string& value) override { userEmailAddress = value; }
    /// There is nowhere to send the facts to.
    void Dump() const {}

private:
    OrderedMap<std::string, std::string> valuesByKey;
    std::string userIdentifier;
    std::string username;
    std::string userEmailAddress;
};

/// Passes status facts to its handler, from its first activation on.
class StatusLoggingManager : public Manager {
public:
    void SetKeyValue(const std::string& key, const Json& value) { handler->SetKeyValue(key, value); }
    void Log(const std::string& message) { handler->Log(message); }
    void SetUserIdentifier(const std::string& userId) { handler->SetUserIdentifier(userId); }
    void SetUsername(const std::string& username) { handler->SetUsername(username); }
    void SetUserEmailAddress(const std::string& emailAddress) { handler->SetUserEmailAddress(emailAddress); }

protected:
    void OnActivate(bool firstActivation) override;

private:
    Shared<IStatusLogging> handler;
};

}
