#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;

/// One clip as it is sounding. It keeps time by the frame clock, whether or not anything plays it out loud.
struct Voice {
    std::uint64_t id = 0;  // new whenever the playing starts or jumps
    std::shared_ptr<AudioClip> clip;
    double seconds = 0;
    bool loop = false;
    float gain = 1;
    float pitch = 1;
    float pan = 0;  // -1 is left
};

}  // namespace Engine
