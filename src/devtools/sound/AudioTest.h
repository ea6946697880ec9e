#pragma once

#include "engine/audio/AudioGenerator.h"

/// A metronome for trying the audio output: a decaying tone on every beat, twice as loud on the first of the bar.
class AudioTest final : public Engine::AudioGenerator {
public:
    void Describe(Engine::Fields& fields) override;

    double bpm = 140;
    float gain = 0.5f;
    int signatureHi = 4;
    int signatureLo = 4;

private:
    void Start() override;
    void OnAudioFilterRead(std::span<float> samples, int channels) override;

    double nextTick = 0;
    float amp = 0;
    float phase = 0;
    double sampleRate = 0;
    int accent = 0;
    bool running = false;
};
