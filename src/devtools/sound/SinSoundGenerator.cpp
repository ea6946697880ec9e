#include "devtools/sound/SinSoundGenerator.h"

#include <cmath>
#include <numbers>

#include "engine/audio/Audio.h"

REGISTER_COMPONENT(SinSoundGenerator);

void SinSoundGenerator::Describe(Engine::Fields& fields) {
    fields("startFrequency", startFrequency)("gain", gain)("fVariationSpeed", fVariationSpeed);
    fields("fVariationAmplitude", fVariationAmplitude);
}

void SinSoundGenerator::OnAudioFilterRead(std::span<float> samples, int channels) {
    if (channels <= 0) return;
    const double variation = std::sin(Engine::Audio::Clock() * fVariationSpeed);
    for (std::size_t frame = 0; frame + static_cast<std::size_t>(channels) <= samples.size(); frame += channels) {
        phase += variation * fVariationAmplitude;
        const auto value = static_cast<float>(gain * std::sin(phase));
        // Every generator works on the one block of the output, so the tone is added to it: written over it, it
        // would silence the metronome beside it.
        samples[frame] += value;
        if (channels == 2) samples[frame + 1] += value;
        if (phase > 2 * std::numbers::pi) phase = 0;
    }
}
