#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace Vessa {

/// The asset with an environment's music.
struct EnvironmentSoundsHolder {
    void Describe(Engine::Fields& fields);

    Engine::Asset<Engine::AudioClip> musicLoop;
    std::vector<float> musicStartPoints;  // s into the loop
};

}  // namespace Vessa
