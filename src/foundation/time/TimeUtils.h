#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

/// The clock, and times as the player reads them.
namespace TelvaneX::TimeUtils {

struct TimeParts {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundreds = 0;
};

/// In UTC.
Engine::DateTime CurrentTime();

/// Physics keeps stepping 60 times in a real second at every scale.
void SetTimeScale(float scale);

/// Leaves the hours in the minutes.
TimeParts SplitSeconds(float timeInSeconds);
TimeParts GetIndividualValuesForTime(float timeInSeconds);
/// Two digits.
std::string GetHundreds(float timeInSeconds);
/// "1:02:05.50" at its fullest. Hours that are not shown are dropped.
std::string GetTimeString(float timeInSeconds, bool includeHours, bool includeHundreds, bool minutesWithTwoZeros);

/// "1d 6h", "01:30" for hours and minutes, "01:15" for minutes and seconds, or empty when no time is left.
std::string ToString(Engine::TimeSpan timeSpan);

/// The stored form of a date in UTC: its ticks, with its kind in the top two bits.
std::int64_t ToBinary(Engine::DateTime date);
Engine::DateTime FromBinary(std::int64_t binaryLongTime);
/// Negative for a date in the past.
double GetRemainingTimeInSeconds(std::int64_t binaryLongTime);
double GetPassedTimeInSeconds(std::int64_t binaryLongTime);

}  // namespace TelvaneX::TimeUtils
