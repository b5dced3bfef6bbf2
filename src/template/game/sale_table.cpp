/*
 * Turns the rows of the sale table into the instants at which a sale begins and ends for the
 * player. Of a stored time only its UTC calendar date counts: `LocalMidnight` reads that date on
 * the device's clock, and both the entry's own window and its yearly ones are built from the
 * result. `Active` tests a moment against those windows or the weekdays, and `RelativeEndDate`
 * finds the end to count down to. A window includes its start and excludes its end.
 */
#include "template/game/sale_table.h"

#include "base/reflection.h"
#include "platform/now.h"

namespace Template {
namespace {

constexpr double secondsPerDay = 86400;

DateTime Utc(double seconds) { return DateTime::FromEpochSeconds(seconds); }

DateTime Local(double seconds) { return ::Platform::ToLocalTime(Utc(seconds), Engine::Service<::Platform::Clock>()); }

/// When the date that `day` shows begins on the device.
double LocalMidnight(const DateTime& day) {
    const auto& clock = Engine::Service<::Platform::Clock>();
    // The midnight is first read as if it were UTC, and taking off the offset gives the true
    // instant: two hours ahead of UTC, 00:00 on the 24th becomes 22:00 UTC on the 23rd.
    const double reading = DateTime(day.Date().Ticks()).EpochSeconds();
    // The offset is that of the midnight itself, which a first guess finds.
    return reading - clock.UtcOffsetSeconds(reading - clock.UtcOffsetSeconds(reading));
}

/// 29 February becomes the 28th in a year without one. The calendar ends with its last moment.
DateTime AddYears(const DateTime& time, int years) {
    if (time.Year() + years > DateTime::MaxValue().Year()) return DateTime::MaxValue();
    // Counting from the first of the month avoids building a date that does not exist: 29 February
    // 2024 plus a year is 1 February 2025 plus 28 days, so 1 March, and the changed month takes it
    // back a day.
    const DateTime moved = DateTime(time.Year() + years, time.Month(), 1).AddDays(time.Day() - 1);
    return (moved.Month() == time.Month() ? moved : moved.AddDays(-1)) + time.TimeOfDay();
}

Json DatesToSeconds(Json row) {
    for (const char* name : {"startDate", "endDate"}) {
        Json* written = row.Find(name);
        if (!written || !written->IsText()) continue;
        // Text that does not parse stays in the row as it was.
        if (const auto date = DateTime::TryParse(written->AsText())) *written = date->EpochSeconds();
    }
    return row;
}

}

REGISTER_TYPE(Template::MetaDataStorageSaleIap);
REGISTER_TYPE(Template::MetaDataStorageSaleEntry);
REGISTER_TYPE(Template::MetaDataStorageSaleAsset);
REGISTER_TYPE(Template::MetaDataStorageSale);

void MetaDataStorageSaleIap::Describe(Reflect<MetaDataStorageSaleIap>& type) {
    type.Field("id", &MetaDataStorageSaleIap::id);
    type.Field("iap", &MetaDataStorageSaleIap::iap);
    type.Field("replaceIap", &MetaDataStorageSaleIap::replaceIap);
    type.Field("disabled", &MetaDataStorageSaleIap::disabled);
}

void MetaDataStorageSaleEntry::Describe(Reflect<MetaDataStorageSaleEntry>& type) {
    type.Shorthand(DatesToSeconds);
    type.Field("code", &MetaDataStorageSaleEntry::code);
    type.Field("iapId", &MetaDataStorageSaleEntry::iapId);
    type.Field("startDate", &MetaDataStorageSaleEntry::startDate);
    type.Field("endDate", &MetaDataStorageSaleEntry::endDate);
    type.Field("repeat", &MetaDataStorageSaleEntry::repeat);
    type.Field("disabled", &MetaDataStorageSaleEntry::disabled);
    type.Field("appleReview", &MetaDataStorageSaleEntry::appleReview);
}

DateTime MetaDataStorageSaleEntry::GetDate(double seconds) { return Utc(LocalMidnight(Utc(seconds))); }

double MetaDataStorageSaleEntry::AdjustAnnualDate(double date, double now) {
    const int years = Utc(now).Year() - Utc(date).Year();
    return years > 0 ? AddYears(Utc(date), years).EpochSeconds() : date;
}

double MetaDataStorageSaleEntry::StartDate() const { return GetDate(startDate).EpochSeconds(); }

// The day is added before the time is cut to midnight, so any moment of the 26th gives the start
// of the 27th.
double MetaDataStorageSaleEntry::EndDate() const { return GetDate(endDate + secondsPerDay).EpochSeconds(); }

const OrderedSet<Weekday>& MetaDataStorageSaleEntry::DayOfWeekSet() const {
    if (!cachedDayOfWeekSet) {
        OrderedSet<Weekday>& days = cachedDayOfWeekSet.emplace();
        // Seven weekdays are all there are, so a long entry stops early. The set is built once,
        // and later changes to the dates do not reach it.
        for (double day = startDate; day <= endDate && days.size() < 7; day += secondsPerDay)
            days.Add(Utc(day).DayOfWeek());
    }
    return *cachedDayOfWeekSet;
}

bool MetaDataStorageSaleEntry::Active(double now) const {
    if (disabled) return false;
    if (StartDate() <= now && now < EndDate()) return true;
    if (repeat == Repeat::Weekly) return DayOfWeekSet().Contains(Local(now).DayOfWeek());
    return repeat == Repeat::Annually && AnnualWindowEnd(now);
}

double MetaDataStorageSaleEntry::RelativeEndDate(double now) const {
    if (repeat == Repeat::None) return EndDate();
    if (repeat == Repeat::Annually) return AnnualWindowEnd(now).value_or(AdjustAnnualDate(EndDate(), now));
    const DateTime today = Local(now);
    // `EndDate` already falls on the day after the last. For a sale from Friday to Sunday that is
    // Monday, so on Saturday this gives 2; the 7 keeps the difference from being negative.
    const int days = (static_cast<int>(Local(EndDate()).DayOfWeek()) - static_cast<int>(today.DayOfWeek()) + 7) % 7;
    return LocalMidnight(today.AddDays(days));
}

std::optional<double> MetaDataStorageSaleEntry::AnnualWindowEnd(double now) const {
    const int yearsSinceStart = Local(now).Year() - Utc(startDate).Year();
    // A window that crosses New Year may have begun last year.
    for (const int years : {yearsSinceStart, yearsSinceStart - 1}) {
        if (years < 0) break;
        // The day is added after the years. The other way round, an end on 28 February 2024 would
        // become the 29th, then 28 February 2025, and lose its last day.
        const double end = LocalMidnight(AddYears(Utc(endDate), years).AddDays(1));
        if (LocalMidnight(AddYears(Utc(startDate), years)) <= now && now < end) return end;
    }
    return std::nullopt;
}

}
