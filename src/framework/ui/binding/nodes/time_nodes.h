#pragma once

#include <optional>

#include "base/date_time.h"
#include "framework/ui/binding/nodes/text_nodes.h"

namespace Zelvoran::Ui {

/// A label such as "1h 2m 5s": a countdown on the device's clock, or a fixed span.
class UiDataStorageNodeTimer : public UiDataStorageNodeRawText {
public:
    static void Describe(Reflect<UiDataStorageNodeTimer>& type);

    /// Only `Epoch` counts. `Duration` leaves out the smaller units that are zero, `Relative` shows them.
    enum class Mode { None, Epoch, Duration, Relative };

    struct Units {
        bool showDays = false;
        bool showHours = false;
        bool showMinutes = false;
        bool showSeconds = false;
    };

    /// How many units are shown at most; 0 for all.
    int unitLimit = 0;
    /// A spent timer shows the node's own text instead of "0s".
    bool disableAtZero = false;
    /// Kept from older content; a minute, an hour and a day always have 60, 3600 and 86400 seconds.
    int secondsPerMinute = 0;
    int secondsPerHour = 0;
    int secondsPerDay = 0;

    Event<> OnEndTimeReached;
    /// The whole seconds that remain of a countdown have changed.
    Event<> OnChanged;

    Mode TimerMode() const { return mode; }
    void SetTimerMode(Mode value);
    void SetEndTime(double realEpochSeconds);
    void SetDuration(int seconds);
    int TimeRemaining() const;
    void SetTimeRemaining(int seconds);
    void ClearEndTime() { SetTimeRemaining(0); }

    double CurrentTime() const;
    std::string TimerText() const;
    Units LimitUnits(Units units) const;

    bool Assigned() const override { return true; }
    std::string AssignedText() override { return FormatText({}); }
    std::string FormatText(const std::string& originalText) override;
    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void OnShutdown() override;
    UpdateState OnUpdate() override;

private:
    /// How `endTime` is read: epoch seconds in `Epoch`, a number of seconds otherwise.
    Mode mode = Mode::None;
    double endTime = 0;
    int previousTimeRemaining = 0;
};
DESCRIBE_ENUM(UiDataStorageNodeTimer::Mode, None, Epoch, Duration, Relative)

enum class TimeSpanMask : uint32_t { None = 0, Milliseconds = 1, Seconds = 2, Minutes = 4, All = 7 };
DESCRIBE_FLAGS(TimeSpanMask, None, Milliseconds, Seconds, Minutes, All)
FLAG_OPERATORS(TimeSpanMask)

/// A label such as "01:15:500", of a span's minutes, seconds and milliseconds.
class UiDataStorageNodeTimeSpanText : public UiDataStorageNodeRawText {
public:
    static void Describe(Reflect<UiDataStorageNodeTimeSpanText>& type);

    using TimeMask = TimeSpanMask;

    TimeSpan Duration() const { return duration; }
    void SetDuration(TimeSpan value);
    void AddMask(TimeMask mask) { timeMask = timeMask | mask; }
    void ClearMask() { timeMask = TimeMask::None; }
    /// For `None`, whether no flag is set.
    bool IsSet(TimeMask maskCheck) const;

    std::string FormatText(const std::string& originalText) override;

private:
    TimeMask timeMask = TimeMask::All;
    TimeSpan duration;
};

/// A date, with no change of time zone.
class UiDataStorageNodeShortDate : public UiDataStorageNodeRawText {
public:
    void SetDate(double epochSeconds) { dateTime = DateTime::FromEpochSeconds(epochSeconds); }
    void SetDate(DateTime date) { dateTime = date; }
    /// In the culture of the device, which is the game's own.
    std::string DateText() const;

    bool Assigned() const override { return true; }
    std::string AssignedText() override { return FormatText({}); }
    std::string FormatText(const std::string& originalText) override;

private:
    DateTime dateTime;
};

/// A date and time, written in the device's culture.
class UiDataStorageNodeDateTime : public UiDataStorageNodeRawText {
public:
    static void Describe(Reflect<UiDataStorageNodeDateTime>& type);

    /// Seconds since 1970, or with `relativeLocalTime` from now.
    IntegerValue time;
    BooleanValue relativeLocalTime;
    std::string format;

    std::optional<std::string> TryGetDateTimeText() const;
    std::string FormatText(const std::string& originalText) override;
};

}
