#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vessa {

/// The sum of two counts, held at the ends of the range: stored counts can be anything, and must not wrap around.
inline int SaturatedSum(std::int64_t count, std::int64_t amount) {
    return static_cast<int>(
        std::clamp<std::int64_t>(count + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Adds to a stored counter, stopping at the ends of the range.
inline void CountUp(int& counter, std::int64_t amount = 1) {
    counter = SaturatedSum(counter, amount);
}

}  // namespace Vessa
