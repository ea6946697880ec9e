#pragma once

#include <cstddef>
#include <vector>

namespace Engine::Synth {

inline constexpr int sampleRate = 44100;  // Hz

/// One channel of sound, within -1..1.
using Signal = std::vector<float>;

constexpr std::size_t SampleCount(double seconds) {
    return seconds > 0 ? static_cast<std::size_t>(seconds * sampleRate) : 0;
}

}  // namespace Engine::Synth
