#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in ticks of 100 ns. Its arithmetic stops at the ends of the range, since ticks come from saves.
struct TimeSpan {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60.0); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24.0); }

    [[nodiscard]] double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    [[nodiscard]] double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    [[nodiscard]] double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    [[nodiscard]] double TotalDays() const { return static_cast<double>(ticks) / ticksPerDay; }

    // The digits of a clock face.
    [[nodiscard]] int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    [[nodiscard]] int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    [[nodiscard]] int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    [[nodiscard]] int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }
    [[nodiscard]] int Milliseconds() const { return static_cast<int>(ticks % ticksPerSecond / 10'000); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm of the check
};

/// A date and time of day, in ticks of 100 ns since 0001-01-01.
struct DateTime {
    std::int64_t ticks = 0;

    struct Calendar {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    static DateTime From(const Calendar& calendar);
    static DateTime UnixEpoch() { return From({.year = 1970}); }
    /// Reads "2027-01-15" or "2027-01-15T12:00:00", with or without a closing "Z".
    static std::optional<DateTime> Parse(std::string_view text);

    [[nodiscard]] Calendar ToCalendar() const;
    /// The midnight that began this day.
    [[nodiscard]] DateTime Date() const { return {ticks - ticks % TimeSpan::ticksPerDay}; }
    /// 0 is Sunday.
    [[nodiscard]] int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::ticksPerDay + 1) % 7); }
    /// "2027-01-15T12:00:00Z"
    [[nodiscard]] std::string ToIsoString() const;

    DateTime operator+(TimeSpan span) const { return {(TimeSpan{ticks} + span).ticks}; }
    DateTime operator-(TimeSpan span) const { return {(TimeSpan{ticks} - span).ticks}; }
    TimeSpan operator-(DateTime other) const { return TimeSpan{ticks} - TimeSpan{other.ticks}; }
    auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm of the check
};

/// The wall clock.
namespace Clock {

DateTime UtcNow();
/// Local time; the same as `UtcNow` while the clock is replaced.
DateTime Now();

/// Replaces the system's clock by one that stands at `now` and moves only by `Advance`; nothing gives it back.
void Replace(std::optional<DateTime> now);
/// Moves a replaced clock. The runtime calls it every frame.
void Advance(TimeSpan span);

}  // namespace Clock
}  // namespace Engine
