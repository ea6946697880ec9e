#pragma once

#include "engine/audio/synth/Signal.h"

namespace Engine {
class Fields;
}

namespace Engine::Synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Filter { None, LowPass, BandPass, HighPass };

/// One oscillator with its filter and envelope. An instrument is a few of them sounding together.
struct Tone {
    void Describe(Fields& fields);

    /// Adds a note of `noteHz`, held for `heldSeconds`, to the start of `signal`, which grows to hold it.
    void AddTo(Signal& signal, float noteHz, float heldSeconds) const;

    Wave wave = Wave::Sine;
    float gain = 1;

    float ratio = 1;  // of the note's frequency
    float hz = 0;     // a fixed frequency in place of the note's
    float bend = 0;   // semitones off pitch at the start
    float bendSeconds = 0.05f;
    float slide = 0;    // semitones a second
    float vibrato = 0;  // semitones
    float tremolo = 0;  // share of the loudness
    float wobbleHz = 6;

    float modulation = 0;  // radians of phase modulation, which makes bells and keys
    float modulationRatio = 1;
    float modulationDecay = 0;  // s

    Filter filter = Filter::None;
    float cutoff = 1000;  // Hz
    float sweep = 0;      // octaves a second
    float resonance = 0.7f;

    float attack = 0.004f;  // s
    float decay = 0;        // s to fall to 1/e; 0 holds the level
    float release = 0.05f;  // s after the note ends
};

}  // namespace Engine::Synth
