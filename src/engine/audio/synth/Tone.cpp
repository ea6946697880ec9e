/*
 * Synthesises one note of a tone and adds it to a signal. An oscillator, its phase optionally
 * pushed by a second one, runs through a filter and is multiplied by an envelope. Pitch, cutoff
 * and loudness are worked out once per block of 16 samples; oscillators and filter carry their
 * state from sample to sample, so blocks must be made in order.
 */
#include "engine/audio/synth/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"

namespace Engine::Synth {
namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;
constexpr float inaudibleDecays = 8;        // e^-8 is -70 dB
constexpr std::size_t controlSamples = 16;  // pitch and cutoff change slowly enough to be set this seldom

float Falling(float seconds, float timeConstant) {
    // A time constant of 0 means no fall at all, which is how a tone without decay holds its
    // level.
    return timeConstant > 0 ? std::exp(-seconds / timeConstant) : 1;
}

float SmoothRamp(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// A saw whose jump is rounded over two samples, so that it does not alias.
float Saw(float phase, float step) {
    // Each correction acts only within one step of the jump. With a step of 0.01, phase 0.995
    // gives 0.99 - 0.25 = 0.74, and phase 0 gives 0, the middle of the jump.
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

class Oscillator {
public:
    Oscillator(Wave wave, float seed) : wave(wave), noise(NoiseSeed(seed)) {}

    /// `step` and `offset` are in turns.
    float Next(float step, float offset) {
        phase += step;
        phase -= std::floor(phase);
        // Wrapped once more, as the offset can be negative or carry the phase past a full turn.
        const float at = phase + offset - std::floor(phase + offset);
        switch (wave) {
            case Wave::Sine: return std::sin(at * turn);
            case Wave::Triangle: return 4 * std::abs(at - 0.5f) - 1;
            // Two saws half a turn apart differ by a constant on either side, -1 in the first half
            // and 1 in the second, and both edges come out rounded.
            case Wave::Square: return Saw(at, step) - Saw(at < 0.5f ? at + 0.5f : at - 0.5f, step);
            case Wave::Saw: return Saw(at, step);
            case Wave::Noise: return noise.Range(-1.0f, 1.0f);
        }
        return 0;
    }

private:
    /// The whole part of the seed, which a frequency far past what anyone hears, or none at all, would not fit.
    static int NoiseSeed(float seed) { return std::isfinite(seed) ? static_cast<int>(std::fmod(seed, 1e9f)) : 0; }

    Wave wave;
    RandomGenerator noise;  // not the game's generator: whether anyone listens must not change a run
    float phase = 0;
};

/// A state-variable filter, which stays stable while its cutoff moves.
class Resonator {
public:
    Resonator(Filter kind, float resonance) : kind(kind), damping(1 / resonance) {}

    // The tangent grows without bound towards half the sample rate, so the cutoff is held between
    // about 22 Hz and 19845 Hz.
    void Tune(float hz) { slope = std::tan(turn / 2 * std::clamp(hz / sampleRate, 0.0005f, 0.45f)); }

    float Next(float input) {
        if (kind == Filter::None) return input;
        const float high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (slope + damping));
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = slope * high + band;
        lowState = slope * band + low;
        // The band peaks at the resonance, and the damping, its inverse, brings that peak back to
        // 1.
        if (kind == Filter::BandPass) return band * damping;
        return kind == Filter::LowPass ? low : high;
    }

private:
    Filter kind;
    float damping;
    float slope = 0;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace

void Tone::Describe(Fields& fields) {
    fields("wave", wave)("gain", gain)("ratio", ratio)("hz", hz)("bend", bend)("bendSeconds", bendSeconds);
    fields("slide", slide)("vibrato", vibrato)("tremolo", tremolo)("wobbleHz", wobbleHz);
    fields("modulation", modulation)("modulationRatio", modulationRatio)("modulationDecay", modulationDecay);
    fields("filter", filter)("cutoff", cutoff)("sweep", sweep)("resonance", resonance);
    fields("attack", attack)("decay", decay)("release", release);
}

void Tone::AddTo(Signal& signal, float noteHz, float heldSeconds) const {
    const float untilReleased = heldSeconds + release;
    // A decaying tone stops once it can no longer be heard: with an attack of 0.004 s and a decay
    // of 0.5 s, that is after 4.004 s, however long the note is held.
    const float seconds = decay > 0 ? std::min(untilReleased, attack + decay * inaudibleDecays) : untilReleased;
    const std::size_t count = SampleCount(seconds);
    // Only ever grows, so the tones of an instrument can be added over each other in any order of
    // length.
    signal.resize(std::max(signal.size(), count));

    const float baseHz = hz > 0 ? hz : noteHz * ratio;
    // Seeded from the tone's own numbers, so the same note has the same noise each time.
    Oscillator carrier(wave, baseHz + cutoff);
    Oscillator modulator(Wave::Sine, 0);
    Resonator resonator(filter, resonance);
    float level = 0;
    for (std::size_t start = 0; start < count; start += controlSamples) {
        // The end of the block, where the level arrives. It is never 0, so an attack of 0 gives a
        // full ramp instead of 0 / 0.
        const float time = static_cast<float>(start + controlSamples) / sampleRate;
        const float wobble = std::sin(time * wobbleHz * turn);
        const float semitones = bend * Falling(time, bendSeconds) + slide * time + vibrato * wobble;
        const float step = std::min(baseHz * std::exp2(semitones / 12) / sampleRate, 0.45f);
        const float depth = modulation * Falling(time, modulationDecay) / turn;
        const float envelope = SmoothRamp(time / attack) * Falling(std::max(0.0f, time - attack), decay) *
                               SmoothRamp((untilReleased - time) / std::max(release, 0.001f));
        // The level glides to its new value over the block, as a sudden change would be heard as a
        // click. Tremolo moves the loudness between 1 - tremolo and 1.
        const float levelStep = (gain * envelope * (1 - tremolo * (1 + wobble) / 2) - level) / controlSamples;
        resonator.Tune(cutoff * std::exp2(sweep * time));

        for (std::size_t i = start; i < std::min(count, start + controlSamples); ++i) {
            // Depth was divided by a turn above because modulation is in radians and the
            // oscillator counts in turns.
            const float offset = modulation > 0 ? depth * modulator.Next(step * modulationRatio, 0) : 0;
            level += levelStep;
            signal[i] += level * resonator.Next(carrier.Next(step, offset));
        }
    }
}

}  // namespace Engine::Synth
