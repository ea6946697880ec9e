#pragma once

#include "engine/audio/AudioGenerator.h"

/// A sine tone whose pitch wavers, for trying the audio output.
class SinSoundGenerator final : public Engine::AudioGenerator {
public:
    void Describe(Engine::Fields& fields) override;

    float startFrequency = 440;  // Hz
    float gain = 0.05f;
    float fVariationSpeed = 1;
    float fVariationAmplitude = 0.01f;

private:
    void OnAudioFilterRead(std::span<float> samples, int channels) override;

    double phase = 0;
};
