#pragma once

#include <string>

#include "platform/services.h"

namespace Platform {

/// How a plug-in answers: the name of a message and its one text, on the main thread, never inside the asking call.
using PluginReply = Action<const std::string& /*message*/, const std::string& /*text*/>;

/// Asks the store how the game came to be installed.
class InstallReferrerPlugin : public Service {
public:
    /// Replies "OnSetup" with a result code, 0 for success, and then "OnGet" with the details as a JSON object, or
    /// "OnError" or "OnDisconnect".
    virtual void Activate(PluginReply reply) = 0;
};

/// Reads the identifier that the device gives to advertisers.
class AdvertisingIdentifierPlugin : public Service {
public:
    /// Always replies, once: "OnAvailable" or "OnLimited" with the identifier, or "OnUnavailable" with the reason.
    virtual void Request(PluginReply reply) = 0;
};

}
