#pragma once

#include <string_view>
#include <vector>

namespace Engine::Synth {

struct Note {
    int step = 0;  // when it starts
    int steps = 1;
    int key = 0;  // semitones; 69 is A4, 440 Hz
    float gain = 1;
};

/// A line of notes on a grid of equal steps.
struct Phrase {
    std::vector<Note> notes;
    int steps = 0;
};

/// Reads one word a step: a note ("C4", "F#5", "Bb2"), a chord ("C4+E4+G4"), a hit without pitch ("x"), "-" to
/// hold or "." to rest. "~" after a word plays it softly; "|" is a bar line and takes no time. Throws on anything else.
Phrase ParsePhrase(std::string_view text);

float KeyToHz(int key);

}  // namespace Engine::Synth
