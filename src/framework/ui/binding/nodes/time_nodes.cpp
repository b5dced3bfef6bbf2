/*
 * Provides labels that write their own text from a countdown, a time span or a date, and pass it
 * to the common label formatting for placeholders, prefix and suffix. The timer's `mode` decides
 * what `endTime` means: a moment in epoch seconds for `Epoch`, or a plain number of seconds for
 * `Duration` and `Relative`. Only an `Epoch` timer registers for updates, since only its remaining
 * time moves by itself. `OnUpdate` then reports each change in whole seconds and, at the end,
 * clears the end time before announcing it.
 */
#include "framework/ui/binding/nodes/time_nodes.h"

#include "base/number_format.h"
#include "base/reflection.h"
#include "framework/foundation/device/locale.h"
#include "framework/ui/binding/ui_manager.h"
#include "platform/now.h"

namespace Zelvoran::Ui {
namespace {

constexpr int minuteLength = 60;
constexpr int hourLength = 60 * minuteLength;
constexpr int dayLength = 24 * hourLength;

}

REGISTER_TYPE(UiDataStorageNodeTimer);
REGISTER_TYPE(UiDataStorageNodeTimeSpanText);
REGISTER_TYPE(UiDataStorageNodeShortDate);
REGISTER_TYPE(UiDataStorageNodeDateTime);

void UiDataStorageNodeTimer::Describe(Reflect<UiDataStorageNodeTimer>& type) {
    type.Field("unitLimit", &UiDataStorageNodeTimer::unitLimit);
    type.Field("mode", &UiDataStorageNodeTimer::mode);
    type.Field("endTime", &UiDataStorageNodeTimer::endTime);
    type.Field("previousTimeRemaining", &UiDataStorageNodeTimer::previousTimeRemaining);
    type.Field("disableAtZero", &UiDataStorageNodeTimer::disableAtZero);
    type.Field("secondsPerMinute", &UiDataStorageNodeTimer::secondsPerMinute);
    type.Field("secondsPerHour", &UiDataStorageNodeTimer::secondsPerHour);
    type.Field("secondsPerDay", &UiDataStorageNodeTimer::secondsPerDay);
}

void UiDataStorageNodeTimer::SetTimerMode(Mode value) {
    // An unchanged mode returns early, which avoids registering twice. The setters store `endTime`
    // before they call this, so a running countdown still takes on its new end.
    if (std::exchange(mode, value) == value) return;
    if (value == Mode::Epoch) {
        // From here on `OnUpdate` drives the countdown.
        RegisterForUpdate(UpdateType::Update);
    } else if (IsRegisteredForUpdate(UpdateType::Update)) {
        // Reached only if registered, since a timer loaded in `Epoch` mode is not registered until
        // `OnInitialise`.
        UnregisterForUpdate(UpdateType::Update);
    }
}

void UiDataStorageNodeTimer::SetEndTime(double realEpochSeconds) {
    endTime = realEpochSeconds;
    SetTimerMode(Mode::Epoch);
}

void UiDataStorageNodeTimer::SetDuration(int seconds) {
    endTime = seconds;
    SetTimerMode(Mode::Duration);
}

void UiDataStorageNodeTimer::SetTimeRemaining(int seconds) {
    endTime = seconds;
    SetTimerMode(Mode::Relative);
}

int UiDataStorageNodeTimer::TimeRemaining() const {
    switch (mode) {
        case Mode::None: return 0;
        case Mode::Duration:
        case Mode::Relative: return Saturate(endTime);
        // Rounds up, so 0 appears only once the end has come: with an end of 100 and a current
        // time of 98.7, the 1.3 seconds left count as 2. After the end the difference is negative
        // and is raised to 0.
        case Mode::Epoch: return std::max(CeilToInt(endTime - CurrentTime()), 0);
    }
    throw InvalidOperationError("Unsupported mode: " + EnumName(mode));
}

double UiDataStorageNodeTimer::CurrentTime() const { return GetManager()->RealEpochSeconds(); }

std::string UiDataStorageNodeTimer::TimerText() const {
    const int remaining = TimeRemaining();
    // Each remainder drops the larger units before the division: 93784 seconds split into 1 day, 2
    // hours, 3 minutes and 4 seconds.
    int days = remaining / dayLength;
    int hours = remaining % dayLength / hourLength;
    int minutes = remaining % hourLength / minuteLength;
    int seconds = remaining % minuteLength;

    // Exactly one of the largest unit is shown in the next smaller one: "24h", "60m", "60s".
    if (days == 1 && hours == 0) {
        days = 0, hours = 24;
    } else if (days == 0 && hours == 1 && minutes == 0) {
        hours = 0, minutes = 60;
    } else if (remaining == minuteLength) {
        minutes = 0, seconds = 60;
    }

    // Seconds are also shown when nothing remains, so that zero reads "0s" and not an empty text.
    Units units{days > 0, hours > 0, minutes > 0, seconds > 0 || remaining == 0};
    if (mode == Mode::Duration) {
        // A duration leaves out zero units at its end but fills the gaps between shown ones: 2
        // days and 5 minutes get "0h" in the middle. Hours are settled first, because the line for
        // minutes depends on them.
        units.showHours |= units.showDays && (units.showMinutes || units.showSeconds);
        units.showMinutes |= units.showHours && units.showSeconds;
    } else {
        // The other modes show every unit below the largest one, so 7200 seconds read "2h 0m 0s".
        // The flags pass down from line to line, so the order matters.
        units.showHours |= units.showDays;
        units.showMinutes |= units.showHours;
        units.showSeconds |= units.showMinutes;
    }
    units = LimitUnits(units);

    const auto part = [](bool isShown, int amount, const char* unit) {
        return isShown ? std::to_string(amount) + unit : "";
    };
    return part(units.showDays, days, "d ") + part(units.showHours, hours, "h ") +
           part(units.showMinutes, minutes, "m ") + part(units.showSeconds, seconds, "s");
}

UiDataStorageNodeTimer::Units UiDataStorageNodeTimer::LimitUnits(Units units) const {
    if (unitLimit <= 0) return units;
    // Units are numbered from 0 for days to 3 for seconds, and one stays if its distance from the
    // largest is below the limit. For 2 days, 3 hours, 4 minutes and 5 seconds with a limit of 2,
    // hours stay (1 < 2) and minutes go (2 is not below 2). The rest is cut off without rounding,
    // and a limit of 0 or less cuts nothing.
    const int largest = units.showDays ? 0 : units.showHours ? 1 : units.showMinutes ? 2 : 3;
    units.showHours &= 1 - largest < unitLimit;
    units.showMinutes &= 2 - largest < unitLimit;
    units.showSeconds &= 3 - largest < unitLimit;
    return units;
}

std::string UiDataStorageNodeTimer::FormatText(const std::string& originalText) {
    // With `disableAtZero` set, a timer that has run out falls back to the text it was given.
    return UiDataStorageNodeRawText::FormatText(disableAtZero && TimeRemaining() == 0 ? originalText : TimerText());
}

void UiDataStorageNodeTimer::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNodeRawText::OnInitialise(original);
    // A countdown stored in content or copied from a running one never entered `Epoch` through its setter.
    if (mode == Mode::Epoch && !IsRegisteredForUpdate(UpdateType::Update)) RegisterForUpdate(UpdateType::Update);
}

UpdateState UiDataStorageNodeTimer::OnUpdate() {
    if (endTime <= 0) return UpdateState::Updating;
    // Compares whole seconds, so `OnChanged` is not called at every update but only when the shown
    // number can differ.
    if (const int remaining = TimeRemaining(); remaining != previousTimeRemaining) {
        OnChanged();
        previousTimeRemaining = remaining;
    }
    // The handler may have stopped the countdown, or closed the panel.
    if (IsRegisteredForUpdate(UpdateType::Update) && CurrentTime() >= endTime) {
        // Cleared before the end is announced, so that a new countdown started in response is not
        // wiped out afterwards.
        ClearEndTime();
        OnEndTimeReached();
    }
    return UpdateState::Updating;
}

void UiDataStorageNodeTimer::OnShutdown() {
    UiDataStorageNodeRawText::OnShutdown();
    if (IsRegisteredForUpdate(UpdateType::Update)) UnregisterForUpdate(UpdateType::Update);
}

void UiDataStorageNodeTimeSpanText::Describe(Reflect<UiDataStorageNodeTimeSpanText>& type) {
    type.Field("timeMask", &UiDataStorageNodeTimeSpanText::timeMask);
}

void UiDataStorageNodeTimeSpanText::SetDuration(TimeSpan value) {
    duration = value;
    if (!text.Assigned()) return;
    // Makes the text raise its events, so that those who observe it draw the new span.
    const std::string shown = text.Value();
    text.Unset();
    text.SetValue(shown);
}

bool UiDataStorageNodeTimeSpanText::IsSet(TimeMask maskCheck) const {
    // `None` has no bits to test for, so it is matched by equality and holds only for an empty
    // mask.
    return maskCheck == TimeMask::None ? timeMask == TimeMask::None : HasFlag(timeMask, maskCheck);
}

std::string UiDataStorageNodeTimeSpanText::FormatText(const std::string&) {
    const bool hasMinutes = IsSet(TimeMask::Minutes);
    const bool hasSeconds = IsSet(TimeMask::Seconds);
    std::string span;
    if (hasMinutes) span += FormatNumber(duration.Minutes(), "00");
    // The colon belongs to the later part and appears only if the part before it is shown: 2
    // minutes and 5 seconds give "02:05", while seconds alone give "05".
    if (hasSeconds) span += (hasMinutes ? ":" : "") + FormatNumber(duration.Seconds(), "00");
    if (IsSet(TimeMask::Milliseconds)) span += (hasSeconds ? ":" : "") + FormatNumber(duration.Milliseconds(), "00");
    return UiDataStorageNodeRawText::FormatText(span);
}

std::string UiDataStorageNodeShortDate::DateText() const { return dateTime.ToString("d", Locale::CultureInfo()); }

std::string UiDataStorageNodeShortDate::FormatText(const std::string&) {
    return UiDataStorageNodeRawText::FormatText(DateText());
}

void UiDataStorageNodeDateTime::Describe(Reflect<UiDataStorageNodeDateTime>& type) {
    type.Field("time", &UiDataStorageNodeDateTime::time);
    type.Field("relativeLocalTime", &UiDataStorageNodeDateTime::relativeLocalTime);
    type.Field("format", &UiDataStorageNodeDateTime::format);
}

std::optional<std::string> UiDataStorageNodeDateTime::TryGetDateTimeText() const {
    // Relative times count from the present local time, others from the epoch. A relative `time`
    // of 3600 is an hour from now, and an unassigned one counts as 0 and gives the present moment.
    const bool isRelative = relativeLocalTime.ValueOr(false);
    // With neither a time nor the relative switch there is nothing to show, and `FormatText` keeps
    // the text it was given.
    if (!time.Assigned() && !isRelative) return {};
    const DateTime origin = isRelative ? Platform::LocalNow(Engine::Service<Platform::Clock>()) : DateTime::Epoch();
    return origin.AddSeconds(time.ValueOr(0)).ToString(format, Locale::CultureInfo());
}

std::string UiDataStorageNodeDateTime::FormatText(const std::string& originalText) {
    return UiDataStorageNodeRawText::FormatText(TryGetDateTimeText().value_or(originalText));
}

}
