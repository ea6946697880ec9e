/*
 * Keeps a shared list of generators, which join it on construction, and lets the live, enabled
 * ones work in turn on one block.
 */
#include "engine/audio/AudioGenerator.h"

#include <vector>

namespace Engine {
namespace {

std::vector<Ref<AudioGenerator>> generators;

}  // namespace

AudioGenerator::AudioGenerator() {
    generators.emplace_back(this);
}

bool AudioGenerator::GenerateAll(std::span<float> samples) {
    std::erase_if(generators, [](const auto& generator) { return !generator; });
    bool any = false;
    // Walks a copy, as a generator may create others meanwhile.
    for (const auto& generator : std::vector(generators)) {
        if (!generator || !generator->IsActiveAndEnabled()) continue;
        generator->OnAudioFilterRead(samples, 2);
        any = true;
    }
    return any;
}

}  // namespace Engine
