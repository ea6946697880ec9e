#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// Where a moment falls among keys: `share` of the way from one key to the next.
struct KeySpan {
    std::size_t from = 0;
    std::size_t to = 0;
    float share = 0;
};

/// `timeOf(index)` must ascend over the `count` keys. Outside them, the nearest key holds.
template <class TimeOf>
KeySpan FindKeySpan(std::size_t count, float time, TimeOf timeOf) {
    std::size_t next = 0;
    while (next < count && timeOf(next) <= time) ++next;
    if (next == 0) return {};
    if (next == count) return {next - 1, next - 1, 0};
    return {next - 1, next, (time - timeOf(next - 1)) / (timeOf(next) - timeOf(next - 1))};
}

/// For keys at the given `times` or, when there is not one for each, spread evenly over 0..`length`.
inline KeySpan FindKeySpan(std::size_t count, float time, const std::vector<float>& times, float length) {
    const float spacing = count > 1 ? length / static_cast<float>(count - 1) : 0;
    return FindKeySpan(count, time, [&](std::size_t index) {
        return times.size() == count ? times[index] : spacing * static_cast<float>(index);
    });
}

}  // namespace Engine
