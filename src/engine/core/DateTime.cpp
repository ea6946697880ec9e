/*
 * Converts between ticks, calendar dates and ISO text, and tells the time. Ticks count from the
 * start of year 1, and the calendar work is left to chrono. Clock reads the system's time unless a
 * replacement is set, which both UtcNow and Now then return as it is.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/Format.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
using Limits = std::numeric_limits<std::int64_t>;

constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
// The last tick of the year 9999, which keeps years at four digits.
constexpr std::int64_t lastTick = Ticks(chrono::sys_days(chrono::year(10000) / 1 / 1) - firstDay).count() - 1;

std::optional<DateTime> replacedNow;

chrono::year_month_day DayOf(const DateTime::Calendar& calendar) {
    return chrono::year(calendar.year) / calendar.month / calendar.day;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // A little under the 64-bit limit of about 9.22e18, so that rounding can't overflow.
    constexpr double longest = 9e18;
    return {std::llround(std::clamp(seconds * ticksPerSecond, -longest, longest))};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    // A sum overflows only when both signs agree, so the sign of `ticks` tells which end to stop
    // at.
    if (__builtin_add_overflow(ticks, other.ticks, &sum.ticks)) return {ticks < 0 ? Limits::min() : Limits::max()};
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan rest;
    // A difference overflows only when the signs differ, so here too the sign of `ticks` decides.
    if (__builtin_sub_overflow(ticks, other.ticks, &rest.ticks)) return {ticks < 0 ? Limits::min() : Limits::max()};
    return rest;
}

DateTime DateTime::From(const Calendar& calendar) {
    // Hours, minutes and seconds are added as durations without a range check, so hour 25 would
    // run into the next day. Parse checks them before it calls this.
    const auto sinceFirstDay = chrono::sys_days(DayOf(calendar)) - firstDay + chrono::hours(calendar.hour) +
                               chrono::minutes(calendar.minute) + chrono::seconds(calendar.second);
    return {Ticks(sinceFirstDay).count()};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.ends_with('Z')) text.remove_suffix(1);
    // A "0" stands for any digit, and other characters must match exactly. Only the full 19
    // characters or the 10 of the date pass, so fractions and offsets are refused.
    constexpr std::string_view shape = "0000-00-00T00:00:00";
    const auto fits = [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    };
    if (text.size() != shape.size() && text.size() != shape.find('T')) return std::nullopt;
    if (!std::equal(text.begin(), text.end(), shape.begin(), fits)) return std::nullopt;

    const auto number = [&](std::size_t at, std::size_t digits) {
        // A date alone has no digits at 11 and beyond, where substr would throw, so its time reads
        // as midnight.
        return at < text.size() ? ParseNumber<int>(text.substr(at, digits)).value_or(0) : 0;
    };
    const Calendar date{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    // Four digits allow year 0, which lies before the first tick, and ok() refuses days such as 30
    // February.
    if (date.year < 1 || !DayOf(date).ok() || date.hour > 23 || date.minute > 59 || date.second > 59)
        return std::nullopt;
    return From(date);
}

DateTime::Calendar DateTime::ToCalendar() const {
    // Ticks outside the years 1 to 9999 give the first or last moment of that range.
    const TimeSpan span{std::clamp<std::int64_t>(ticks, 0, lastTick)};
    const chrono::year_month_day date(firstDay + chrono::days(span.Days()));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            span.Hours(),
            span.Minutes(),
            span.Seconds()};
}

std::string DateTime::ToIsoString() const {
    const Calendar c = ToCalendar();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

DateTime Clock::UtcNow() {
    if (replacedNow) return *replacedNow;
    const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    // The system clock counts from 1970, so the epoch's own ticks are added.
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

DateTime Clock::Now() {
    if (replacedNow) return *replacedNow;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC, daylight saving included: -18000 puts local time five
    // hours behind.
    return UtcNow() + TimeSpan{local.tm_gmtoff * TimeSpan::ticksPerSecond};
}

void Clock::Replace(std::optional<DateTime> now) {
    replacedNow = now;
}

void Clock::Advance(TimeSpan span) {
    // Without a replacement there is nothing to move, and the call does nothing.
    if (replacedNow) replacedNow = *replacedNow + span;
}

}  // namespace Engine
