/*
 * Turns a line of text into notes on a step grid, and keys into frequencies. ParsePhrase takes one
 * word at a time; the phrase's step count is the running position at which chords are added and
 * from which holds look back.
 */
#include "engine/audio/synth/Notation.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine::Synth {
namespace {

constexpr int concertKey = 69;
constexpr float concertHz = 440;
constexpr float softGain = 0.5f;

/// Removes and returns what stands before the first separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the minimum keeps the removal from
    // running past its end.
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

int ParseKey(std::string_view name) {
    if (name == "x") return concertKey;
    constexpr std::string_view scale = "C_D_EF_G_A_B";
    const bool wellFormed = name.size() >= 2 && name.front() >= 'A' && name.front() <= 'G' && name.back() >= '0' &&
                            name.back() <= '9' &&
                            (name.size() == 2 || (name.size() == 3 && (name[1] == '#' || name[1] == 'b')));
    if (!wellFormed) throw std::invalid_argument("\"" + std::string(name) + "\" is not a note");
    const int accidental = static_cast<int>(name[1] == '#') - static_cast<int>(name[1] == 'b');
    // A letter's place in the scale string is its semitone above C: "A4" gives 5 * 12 + 9 = 69,
    // "Bb2" gives 36 + 11 - 1 = 46.
    return (name.back() - '0' + 1) * 12 + static_cast<int>(scale.find(name.front())) + accidental;
}

void AddChord(Phrase& phrase, std::string_view word) {
    const bool soft = word.ends_with('~');
    if (soft) word.remove_suffix(1);
    while (!word.empty()) {
        phrase.notes.push_back({phrase.steps, 1, ParseKey(TakeUntil(word, '+')), soft ? softGain : 1});
    }
}

void Hold(Phrase& phrase) {
    for (Note& note : phrase.notes) {
        // Only notes that end right here grow, a whole chord at once; after a rest, a hold
        // lengthens nothing.
        if (note.step + note.steps == phrase.steps) ++note.steps;
    }
}

}  // namespace

Phrase ParsePhrase(std::string_view text) {
    Phrase phrase;
    while (!text.empty()) {
        const std::string_view word = TakeUntil(text, ' ');
        if (word.empty() || word == "|") continue;
        if (word == "-") {
            Hold(phrase);
        } else if (word != ".") {
            AddChord(phrase, word);
        }
        ++phrase.steps;
    }
    return phrase;
}

float KeyToHz(int key) {
    return concertHz * std::exp2(static_cast<float>(key - concertKey) / 12);
}

}  // namespace Engine::Synth
