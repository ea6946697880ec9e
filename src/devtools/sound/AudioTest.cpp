/*
 * Mixes a ticking tone into the output block. Start sets the first beat at the current audio
 * clock, and OnAudioFilterRead then moves nextTick on by one beat's length in samples, carrying
 * amp, phase and accent from block to block.
 */
#include "devtools/sound/AudioTest.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

constexpr float phaseStep = 0.3f;  // a bright tone, whatever the sample rate
constexpr float decay = 0.993f;    // of the tone, each sample

}  // namespace

REGISTER_COMPONENT(AudioTest);

void AudioTest::Describe(Engine::Fields& fields) {
    fields("bpm", bpm)("gain", gain)("signatureHi", signatureHi)("signatureLo", signatureLo);
}

void AudioTest::Start() {
    // At its highest value, so that the first tick wraps it to 1 and sounds as the loud beat.
    accent = signatureHi;
    sampleRate = Engine::AudioClip::SampleRate();
    nextTick = Engine::Audio::Clock() * sampleRate;
    running = true;
}

void AudioTest::OnAudioFilterRead(std::span<float> samples, int channels) {
    if (!running || channels <= 0) return;
    // At 48000 Hz and 120 bpm a signatureLo of 4 gives 24000 samples, and 8 gives 12000.
    const double samplesPerTick = sampleRate * 60.0 / bpm * 4.0 / signatureLo;
    double sample = Engine::Audio::Clock() * sampleRate;
    for (std::size_t frame = 0; frame + static_cast<std::size_t>(channels) <= samples.size(); frame += channels) {
        const float value = gain * amp * std::sin(phase);
        for (int channel = 0; channel < channels; ++channel) samples[frame + channel] += value;
        if (sample + 1.0 > nextTick) {
            nextTick += samplesPerTick;
            amp = 1.0f;
            if (++accent > signatureHi) {
                accent = 1;
                amp = 2.0f;
            }
            Engine::Log::Info("Tick: {}/{}", accent, signatureHi);
        }
        // The step shrinks with amp, so the pitch falls as the tone dies away.
        phase += amp * phaseStep;
        amp *= decay;
        sample += 1.0;
    }
}
