#include "devtools/playtest/TimeHack.h"

#include <cmath>
#include <limits>

void TimeHack::AdvanceTime(double seconds) {
    // A step beyond what 32 bits of milliseconds hold goes as far as they do.
    const double milliseconds =
        std::clamp(std::trunc(seconds * 1000.0), static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max()));
    constexpr std::int64_t ticksPerMillisecond = Engine::TimeSpan::ticksPerSecond / 1000;
    simulatedNow = simulatedNow + Engine::TimeSpan{static_cast<std::int64_t>(milliseconds) * ticksPerMillisecond};
}
