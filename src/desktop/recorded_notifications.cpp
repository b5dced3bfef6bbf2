/*
 * Holds the notification schedule in a map by id and mirrors it to a file after changes. The
 * constructor reads back what is still to come, Send and the cancelling methods alter the map and
 * store it, and Pump hands over what has fallen due. A failure to write is reported, and the map
 * goes on serving the session.
 */
#include "desktop/recorded_notifications.h"

#include "base/json.h"
#include "desktop/files.h"

namespace Desktop {

using namespace Platform;

RecordedNotifications::RecordedNotifications(const std::filesystem::path& dataFolder, Ref<Clock> clock)
    : file(dataFolder / "scheduled_notifications.json"), clock(std::move(clock)) {
    // Load may have added some entries before it failed; clearing drops those too.
    if (!CatchAndReport("Scheduled notifications", [this] { Load(); })) scheduled.clear();
}

int RecordedNotifications::Send(const NotificationRecord& record, const std::string& channel, std::optional<int> id) {
    // Finds the lowest free id from 1: with 1, 2 and 4 taken it picks 3. A given id skips the
    // search and replaces an entry that already has it.
    for (int candidate = 1; !id; ++candidate) {
        if (!scheduled.contains(candidate)) id = candidate;
    }
    scheduled[*id] = {*id, channel, record};
    Store();
    return *id;
}

void RecordedNotifications::CancelScheduled(int id) {
    if (scheduled.erase(id)) Store();
}

void RecordedNotifications::CancelAllScheduled() {
    // The exchange empties the map before Store writes it, and the old contents tell whether there
    // was anything to write.
    if (!std::exchange(scheduled, {}).empty()) Store();
}

void RecordedNotifications::Pump() {
    // Copied out first, since cancelling erases from the map being walked. An entry is cancelled
    // before Delivered is called, so whatever that sets off can schedule the same id anew without
    // losing it.
    std::vector<SentNotification> due;
    for (const auto& [id, notification] : scheduled) {
        if (notification.record.fireTime <= clock->WallSeconds()) due.push_back(notification);
    }
    for (const SentNotification& notification : due) {
        CancelScheduled(notification.id);
        Delivered(notification);
    }
}

void RecordedNotifications::Load() {
    const Json entries = Json::Parse(ReadFile(file).value_or("[]"));
    for (const Json& entry : entries.Items()) {
        const auto text = [&](const char* name) { return entry.At(name).AsText(); };
        const auto number = [&](const char* name) { return static_cast<int>(entry.At(name).AsInteger()); };
        const NotificationRecord record{
            text("title"),   text("text"), text("smallIcon"), text("largeIcon"), entry.At("fireTime").AsDouble(),
            number("number")};
        // One that fell due between launches is past delivering.
        if (record.fireTime > clock->WallSeconds()) scheduled[number("id")] = {number("id"), text("channel"), record};
    }
}

void RecordedNotifications::Store() const {
    Json entries = Json::List();
    for (const auto& [id, notification] : scheduled) {
        const NotificationRecord& record = notification.record;
        entries.Add(Json::Object({{"id", id},
                                  {"channel", notification.channel},
                                  {"fireTime", record.fireTime},
                                  {"title", record.title},
                                  {"text", record.text},
                                  {"smallIcon", record.smallIcon},
                                  {"largeIcon", record.largeIcon},
                                  {"number", record.number}}));
    }
    CatchAndReport("Scheduled notifications", [&] { ReplaceFile(file, entries.ToString(true) + "\n"); });
}

}
