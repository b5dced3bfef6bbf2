/*
 * Saves pending notifications between launches, as JSON, with an older binary format to fall back
 * on. JsonSerialiser writes a list of objects through Write and reads it through Fill, turning to
 * DefaultSerializer when its own file is absent or unreadable. The binary format has no field
 * names, so LegacyReader and LegacyWriter must agree on order and widths. Loading is all or
 * nothing: an entry that fails discards the whole list. The platform creates the notifications, so
 * the loaded objects are of its own type.
 */
#include "framework/foundation/notifications/notification_serialisers.h"

#include "base/text.h"
#include "framework/content/io/file.h"
#include "framework/content/json/json_dot_net_helper.h"
#include "platform/device.h"

REGISTER_TYPE(Zelvoran::JsonSerialiser);

namespace Zelvoran {
namespace {

using Notifications = std::vector<Shared<IGameNotification>>;

// An absent value becomes a JSON null, which Fill skips.
template <class Value>
Json OrNull(const std::optional<Value>& value) {
    return value ? Json(*value) : Json();
}

Json Write(const IGameNotification& notification) {
    const std::optional<DateTime> time = notification.DeliveryTime();
    // The reference is to a polymorphic type, so this names the concrete class. Fill has no case
    // for it and passes over it.
    return Json::Object({{"$type", FullNameOf(typeid(notification))},
                         {"Id", OrNull(notification.Id())},
                         {"Title", notification.Title()},
                         {"Body", notification.Body()},
                         {"Subtitle", OrNull(notification.Subtitle())},
                         {"Group", notification.Group()},
                         {"BadgeNumber", OrNull(notification.BadgeNumber())},
                         {"DeliveryTime", time ? Json(time->ToIso()) : Json()},
                         {"SmallIcon", notification.SmallIcon()},
                         {"LargeIcon", notification.LargeIcon()}});
}

void Fill(IGameNotification& notification, const Json& saved) {
    for (const Json::Member& member : saved.Members()) {
        const Json& value = member.second;
        const auto is = [&](std::string_view name) {
            // Nulls count as no match, so the setter isn't called and the new notification keeps
            // its default. Member order and letter case don't matter, and unknown names are
            // ignored.
            return !value.IsNull() && EqualsIgnoringCase(member.first, name);
        };
        if (is("Id")) notification.SetId(static_cast<int>(value.AsInteger()));
        if (is("Title")) notification.SetTitle(value.AsText());
        if (is("Body")) notification.SetBody(value.AsText());
        if (is("Subtitle")) notification.SetSubtitle(value.AsText());
        if (is("Group")) notification.SetGroup(value.AsText());
        if (is("BadgeNumber")) notification.SetBadgeNumber(static_cast<int>(value.AsInteger()));
        if (is("DeliveryTime")) notification.SetDeliveryTime(DateTime::Parse(value.AsText()));
        if (is("SmallIcon")) notification.SetSmallIcon(value.AsText());
        if (is("LargeIcon")) notification.SetLargeIcon(value.AsText());
    }
}

/// Takes little-endian values off the front of the legacy file. Reading past its end throws `FormatError`.
class LegacyReader {
public:
    explicit LegacyReader(ByteView bytes) : rest(bytes) {}

    template <class Integer>
    Integer Number() {
        uint64_t bits = 0;
        const ByteView bytes = Take(sizeof(Integer));
        // The lowest byte comes first: 2C 01 read as two bytes gives 0x2C + 0x100 = 300.
        for (size_t i = 0; i < bytes.size(); ++i) bits |= uint64_t(bytes[i]) << 8 * i;
        return static_cast<Integer>(bits);
    }
    // A one-byte flag comes first, and the four-byte number follows only if it is set.
    std::optional<int> OptionalInt() { return Number<bool>() ? std::optional(Number<int32_t>()) : std::nullopt; }
    /// The length comes first, seven bits to a byte.
    std::string Text() {
        size_t length = 0;
        // At most five bytes of seven bits. The high bit says that more follow: AC 02 gives 44 +
        // (2 << 7) = 300.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Number<uint8_t>();
            length |= size_t(byte & 0x7f) << shift;
            if (byte < 0x80) return TextOf(Take(length));
        }
        throw FormatError("A text's length is damaged");
    }

private:
    ByteView Take(size_t count) {
        // Checked before anything is cut off, so a damaged length can't reach past the end.
        if (count > rest.size()) throw FormatError("The file ends too soon");
        // Moves the front forward and returns the part that was skipped. It is a view of the
        // caller's bytes, not a copy.
        return std::exchange(rest, rest.subspan(count)).first(count);
    }

    ByteView rest;
};

/// Puts values in the order and form that `LegacyReader` takes them.
class LegacyWriter {
public:
    // The width written is that of the argument's type, so callers must pass exactly the type that
    // the reader asks for.
    template <class Integer>
    void Number(Integer value) {
        const auto bits = static_cast<uint64_t>(value);
        for (size_t i = 0; i < sizeof(Integer); ++i) bytes.push_back(static_cast<uint8_t>(bits >> 8 * i));
    }
    void OptionalInt(std::optional<int> value) {
        Number<bool>(value.has_value());
        if (value) Number<int32_t>(*value);
    }
    void Text(std::string_view text) {
        size_t length = text.size();
        // Low seven bits first, with the high bit set while more follow: 300 is written as AC,
        // then 02. Below 128 the loop is skipped and one byte is enough.
        for (; length >= 0x80; length >>= 7) bytes.push_back(static_cast<uint8_t>(length | 0x80));
        bytes.push_back(static_cast<uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    Bytes bytes;
};

Notifications ReadLegacy(LegacyReader reader, IGameNotificationsPlatform& platform) {
    // Read only to move past it; the value isn't checked.
    [[maybe_unused]] const auto version = reader.Number<uint8_t>();
    Notifications notifications;
    // A count of zero or less gives an empty list. The fields must be taken in the order that
    // DefaultSerializer::Serialize writes them.
    for (int32_t count = reader.Number<int32_t>(); count > 0; --count) {
        IGameNotification& notification = *notifications.emplace_back(platform.CreateNotification());
        if (const auto id = reader.OptionalInt()) notification.SetId(id);
        notification.SetTitle(reader.Text());
        notification.SetBody(reader.Text());
        notification.SetSubtitle(reader.Text());
        notification.SetGroup(reader.Text());
        if (const auto badge = reader.OptionalInt()) notification.SetBadgeNumber(badge);
        notification.SetDeliveryTime(DateTime(reader.Number<int64_t>()));
    }
    return notifications;
}

}

// The JSON path is resolved here, while the legacy name is turned into a path only when it is
// needed. An empty legacy name means no fallback.
JsonSerialiser::JsonSerialiser(std::string filename, std::string legacyFilename)
    : JsonPath(Io::SystemPath::PersistentDataPath().AppendRelativePath(std::move(filename))),
      LegacyFilename(std::move(legacyFilename)) {}

// Overwrites the file even for an empty list, so entries from an earlier save don't return.
void JsonSerialiser::Serialize(const std::vector<Shared<PendingNotification>>& notifications) {
    Json list = Json::List();
    for (const auto& pending : notifications) list.Add(Write(*pending->Notification));
    Io::File::WriteAllText(JsonPath, JsonDotNetHelper::SerialiseObject(list));
}

Notifications JsonSerialiser::Deserialize(IGameNotificationsPlatform& platform) {
    std::string text;
    // Only an absent or unreadable file leads to the legacy one. After the first successful save
    // the JSON file is preferred, even when its list is empty.
    if (!Io::File::Exists(JsonPath) ||
        !CatchAndReport("Saved notifications", [&] { text = Io::File::ReadAllText(JsonPath); })) {
        if (LegacyFilename.empty()) return {};
        const auto legacyPath = Engine::Service<Platform::Application>().PersistentDataFolder() / LegacyFilename;
        return DefaultSerializer(Io::SystemPath(legacyPath.string())).Deserialize(platform);
    }
    // Text that yields no value counts as an empty list; the legacy file isn't tried for it.
    const Json list = JsonDotNetHelper::DeserialiseObject<Json>(text).value_or(Json::List());
    Notifications notifications;
    const bool isWhole = CatchAndReport("Saved notifications", [&] {
        for (const Json& saved : list.Items()) Fill(*notifications.emplace_back(platform.CreateNotification()), saved);
    });
    // After a failure the list may hold half-filled notifications, so all of it is dropped.
    return isWhole ? notifications : Notifications();
}

void DefaultSerializer::Serialize(const std::vector<Shared<PendingNotification>>& notifications) {
    LegacyWriter writer;
    writer.Number(Version);
    // Narrowed to four bytes to match the reader; the size's own type may be wider.
    writer.Number(static_cast<int32_t>(notifications.size()));
    for (const auto& pending : notifications) {
        const IGameNotification& notification = *pending->Notification;
        writer.OptionalInt(notification.Id());
        writer.Text(notification.Title());
        writer.Text(notification.Body());
        writer.Text(notification.Subtitle().value_or(""));
        writer.Text(notification.Group());
        writer.OptionalInt(notification.BadgeNumber());
        // The format can't mark a time as absent, so a default DateTime is written in its place.
        // Only the ticks are stored, and the icons aren't stored at all.
        writer.Number(notification.DeliveryTime().value_or(DateTime()).Ticks());
    }
    Io::File::WriteAllBytes(filename, writer.bytes);
}

Notifications DefaultSerializer::Deserialize(IGameNotificationsPlatform& platform) {
    Notifications notifications;
    if (!Io::File::Exists(filename)) return notifications;
    // The assignment happens only if the whole file was read, so a failure leaves the list empty.
    // The reader merely views the bytes, which must last until ReadLegacy returns.
    CatchAndReport("Legacy notifications",
                   [&] { notifications = ReadLegacy(LegacyReader(Io::File::ReadAllBytes(filename)), platform); });
    return notifications;
}

}
