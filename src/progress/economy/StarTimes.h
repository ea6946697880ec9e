#pragma once

#include <algorithm>
#include <vector>

/// Reads a level's time limits, which run from that of the most stars to that of one star.
namespace Vessa::StarTimes {

template <class Time>
int StarsFor(const std::vector<Time>& limits, Time time) {
    const auto met = std::find_if(limits.begin(), limits.end(), [&](Time limit) { return time <= limit; });
    return time > 0 ? static_cast<int>(limits.end() - met) : 0;
}

template <class Time>
Time LimitFor(const std::vector<Time>& limits, int stars) {
    const int count = static_cast<int>(limits.size());
    return count == 0 ? Time{} : limits[std::clamp(count - stars, 0, count - 1)];
}

}  // namespace Vessa::StarTimes
