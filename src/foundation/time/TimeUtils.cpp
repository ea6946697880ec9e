/*
 * Splits seconds into display parts, formats times and spans, and converts dates to and from their
 * stored integer. The text functions for seconds round to hundredths before they split, and the
 * hours come from a second step on top of SplitSeconds. The remaining and passed times both decode
 * the stored form and measure it against the current UTC clock.
 */
#include "foundation/time/TimeUtils.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "foundation/math/Rounding.h"

namespace TelvaneX::TimeUtils {
namespace {

using Engine::TimeSpan;

// Lies above the bits that hold the ticks, so it can be added and masked off without changing
// them.
constexpr std::int64_t utcKindBit = std::int64_t{1} << 62;

float HundredthsOf(float roundedSeconds) {
    return (roundedSeconds - std::trunc(roundedSeconds)) * 100.0f;
}

}  // namespace

Engine::DateTime CurrentTime() {
    return Engine::Clock::UtcNow();
}

void SetTimeScale(float scale) {
    Engine::Time::SetTimeScale(scale);
}

TimeParts SplitSeconds(float timeInSeconds) {
    // Rounding comes first so that a carry reaches the larger parts: 59.996 becomes 60.00 and
    // gives 1 minute and 0 seconds, not 59 seconds and 100 hundredths.
    const float rounded = Round_(timeInSeconds, 2);
    const int whole = Math::FloorToInt(rounded);
    return {
        .minutes = whole / 60, .seconds = whole % 60, .hundreds = Math::RoundToInt(std::trunc(HundredthsOf(rounded)))};
}

TimeParts GetIndividualValuesForTime(float timeInSeconds) {
    TimeParts parts = SplitSeconds(timeInSeconds);
    // 3725.5 s arrives as 62 minutes, 5 seconds and 50 hundredths, and leaves as 1 hour and 2
    // minutes. The hours must be taken before the minutes are reduced.
    parts.hours = parts.minutes / 60;
    parts.minutes %= 60;
    return parts;
}

std::string GetHundreds(float timeInSeconds) {
    return fmt::format("{:02}", Math::RoundToInt(HundredthsOf(Round_(timeInSeconds, 2))));
}

std::string GetTimeString(float timeInSeconds, bool includeHours, bool includeHundreds, bool minutesWithTwoZeros) {
    const TimeParts parts = GetIndividualValuesForTime(timeInSeconds);
    std::string text = includeHours ? fmt::format("{}:", parts.hours) : "";
    // The inner braces take the width of the minutes: 2 minutes read "02" at width 2 and "2" at
    // width 1.
    text += fmt::format("{:0{}}:{:02}", parts.minutes, minutesWithTwoZeros ? 2 : 1, parts.seconds);
    if (includeHundreds) text += fmt::format(".{:02}", parts.hundreds);
    return text;
}

// At exactly a day or an hour the larger form is used, since the smaller one would read "00:00".
std::string ToString(TimeSpan timeSpan) {
    if (timeSpan.ticks >= TimeSpan::ticksPerDay) return fmt::format("{}d {}h", timeSpan.Days(), timeSpan.Hours());
    if (timeSpan.ticks >= TimeSpan::ticksPerHour)
        return fmt::format("{:02}:{:02}", timeSpan.Hours(), timeSpan.Minutes());
    // A positive span shorter than a second still reads "00:00"; only zero and negative spans give
    // the empty text.
    if (timeSpan.ticks > 0) return fmt::format("{:02}:{:02}", timeSpan.Minutes(), timeSpan.Seconds());
    return {};
}

std::int64_t ToBinary(Engine::DateTime date) {
    return date.ticks | utcKindBit;
}

Engine::DateTime FromBinary(std::int64_t binaryLongTime) {
    // One less than the kind bit is a mask of the 62 bits below it, so both top bits are dropped.
    return {binaryLongTime & (utcKindBit - 1)};
}

double GetRemainingTimeInSeconds(std::int64_t binaryLongTime) {
    return (FromBinary(binaryLongTime) - CurrentTime()).TotalSeconds();
}

double GetPassedTimeInSeconds(std::int64_t binaryLongTime) {
    return (CurrentTime() - FromBinary(binaryLongTime)).TotalSeconds();
}

}  // namespace TelvaneX::TimeUtils
