#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine::Synth {

inline constexpr int sampleRate = 44100;  // Hz

/// One channel of sound, within -1..1.
using Signal = std::vector<float>;

/// Far longer than any sound of the game, and short enough for its samples to fit in memory.
inline constexpr double longestSoundSeconds = 300;

constexpr std::size_t SampleCount(double seconds) {
    // A count beyond what the type holds would be undefined; such a length is never reached.
    constexpr double mostSamples = 1e18;
    return seconds > 0 ? static_cast<std::size_t>(std::min(seconds * sampleRate, mostSamples)) : 0;
}

}  // namespace Engine::Synth
