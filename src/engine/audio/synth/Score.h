#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/synth/Tone.h"

namespace Engine::Synth {

/// Tones that sound together for every note; shared by the scores that name it.
struct Instrument {
    void Describe(Fields& fields);

    std::vector<Tone> tones;
};

/// A line of notes for one instrument, and where in the score it is played.
struct Part {
    void Describe(Fields& fields);

    std::shared_ptr<Instrument> instrument;
    std::vector<Tone> tones;         // in place of an instrument
    std::vector<std::string> notes;  // see ParsePhrase; the lines are joined, and none is a single hit
    float step = 0.5f;               // beats
    std::vector<float> at{0};        // beats
    int repeat = 1;
    int transpose = 0;  // semitones
    float gain = 1;
    float pan = 0;
};

/// The recipe of a sound, from a click to a piece of music.
struct Score {
    void Describe(Fields& fields);
    /// Throws when the score has no length or a note that cannot be read.
    void Validate() const;

    [[nodiscard]] std::size_t FrameCount() const { return SampleCount(beats * SecondsPerBeat()); }
    [[nodiscard]] std::size_t ChannelCount() const { return stereo ? 2 : 1; }
    [[nodiscard]] double SecondsPerBeat() const { return 60.0 / tempo; }
    /// The sound, with its channels interleaved.
    [[nodiscard]] std::vector<std::int16_t> Render() const;

    float tempo = 60;  // beats a minute; at 60 a beat is a second
    float beats = 1;
    bool loop = false;  // what rings past the end carries on over the beginning
    bool stereo = false;
    float reverb = 0;
    float peak = 0.7f;  // the loudest sample is scaled to this
    std::vector<Part> parts;
};

}  // namespace Engine::Synth
