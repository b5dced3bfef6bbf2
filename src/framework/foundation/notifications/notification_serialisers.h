#pragma once

#include "framework/content/io/paths.h"
#include "framework/foundation/debug_logging.h"
#include "framework/foundation/notifications/game_notification.h"

namespace Zelvoran {

/// Keeps the pending notifications in a JSON file below "Data".
class JsonSerialiser : public IPendingNotificationsSerializer, public IDebugLogType {
public:
    /// The legacy file, if one is named, lies directly in the persistent-data folder.
    explicit JsonSerialiser(std::string filename, std::string legacyFilename = "");

    void Serialize(const std::vector<Shared<PendingNotification>>& notifications) override;
    /// Turns to the legacy file only when the JSON file cannot be read at all.
    std::vector<Shared<IGameNotification>> Deserialize(IGameNotificationsPlatform& platform) override;

    const Io::SystemPath JsonPath;
    const std::string LegacyFilename;
};

/// Keeps the pending notifications in the binary file of earlier releases. The manager only ever reads that file.
class DefaultSerializer : public IPendingNotificationsSerializer {
public:
    /// Of the format as it was last written.
    static constexpr uint8_t Version = 0;

    explicit DefaultSerializer(Io::SystemPath filename) : filename(std::move(filename)) {}

    void Serialize(const std::vector<Shared<PendingNotification>>& notifications) override;
    /// Empty when the file is missing or damaged.
    std::vector<Shared<IGameNotification>> Deserialize(IGameNotificationsPlatform& platform) override;

private:
    Io::SystemPath filename;
};

}
