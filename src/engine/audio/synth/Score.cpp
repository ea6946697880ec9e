/*
 * Renders a score into 16-bit samples. Each part's text becomes a phrase, whose notes are
 * synthesised by Player and added to one float track per channel at every place the part is
 * played. Reverb and the final fade then work on each track, and Interleave scales all channels
 * together and converts them. Render counts on a score that passes Validate, since a track without
 * frames cannot be wrapped around.
 */
#include "engine/audio/synth/Score.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/audio/synth/Notation.h"
#include "engine/audio/synth/Reverb.h"
#include "engine/core/Fields.h"

namespace Engine::Synth {
namespace {

constexpr double fadeOutShare = 0.2;  // of a sound that does not loop, so that it never ends on a click

Phrase PhraseOf(const Part& part) {
    std::string text = part.notes.empty() ? "x" : "";
    // The space keeps the last word of one line from running into the first word of the next.
    for (const std::string& line : part.notes) text += line + ' ';
    return ParsePhrase(text);
}

/// Plays the notes of a part, each different one synthesised only once.
class Player {
public:
    Player(const Part& part, double secondsPerStep) : part(part), secondsPerStep(secondsPerStep) {}

    const Signal& SoundOf(const Note& note) {
        // Gain is not part of the key, as it is applied when mixing; soft and loud notes share one
        // sound. Map entries stay where they are, so returned references outlast later insertions.
        const auto [entry, isNew] = sounds.try_emplace({note.key, note.steps});
        if (!isNew) return entry->second;
        for (const Tone& tone : part.instrument ? part.instrument->tones : part.tones) {
            tone.AddTo(entry->second, KeyToHz(note.key + part.transpose),
                       static_cast<float>(note.steps * secondsPerStep));
        }
        return entry->second;
    }

private:
    const Part& part;
    double secondsPerStep;
    std::map<std::pair<int, int>, Signal> sounds;
};

void MixInto(Signal& track, const Signal& sound, std::size_t start, float gain, bool loop) {
    // In a loop, whatever passes the end goes on at the beginning, as often as needed: 10 samples
    // started at 95 in a track of 100 end up at 95 to 99 and 0 to 4. Otherwise the rest is cut
    // off.
    std::size_t at = loop ? start % track.size() : start;
    for (const float sample : sound) {
        if (at >= track.size()) {
            if (!loop) return;
            at = 0;
        }
        track[at++] += sample * gain;
    }
}

void MixPart(std::vector<Signal>& channels, const Part& part, const Score& score) {
    const Phrase phrase = PhraseOf(part);
    const double secondsPerStep = part.step * score.SecondsPerBeat();
    Player player(part, secondsPerStep);
    const auto play = [&](const Note& note, double seconds) {
        for (std::size_t channel = 0; channel < channels.size(); ++channel) {
            // The squares of both sides add up to 2 at any pan from -1 to 1, so a part keeps its
            // power as it moves: the middle gives 1 and 1, full right gives 0 and 1.41. The
            // maximum keeps the root from a negative number when the pan lies outside that range.
            const float side = score.stereo ? std::sqrt(std::max(0.0f, 1 + (channel == 0 ? -part.pan : part.pan))) : 1;
            MixInto(channels[channel], player.SoundOf(note), SampleCount(seconds), part.gain * note.gain * side,
                    score.loop);
        }
    };
    for (const float beat : part.at) {
        for (int round = 0; round < part.repeat; ++round) {
            for (const Note& note : phrase.notes) {
                // Rounds follow each other without a gap. At tempo 120 with half-beat steps, a
                // note on step 2 in the second round of an 8-step phrase placed at beat 4 starts
                // at 2 + 10 * 0.25 = 4.5 s.
                play(note, beat * score.SecondsPerBeat() + (round * phrase.steps + note.step) * secondsPerStep);
            }
        }
    }
}

void FadeOut(Signal& signal) {
    const auto count = static_cast<std::size_t>(static_cast<double>(signal.size()) * fadeOutShare);
    for (std::size_t i = 0; i < count; ++i) {
        // Counts from the back, so the very last sample becomes 0; of 44100 samples, the last 8820
        // are faded.
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

std::vector<std::int16_t> Interleave(const std::vector<Signal>& channels, float peak) {
    // A tone driven beyond what floats hold leaves samples that are no number; they are heard as silence.
    const auto finite = [](float sample) { return std::isfinite(sample) ? sample : 0.0f; };
    // Starting above zero avoids dividing by zero when all is silent.
    float loudest = std::numeric_limits<float>::epsilon();
    for (const Signal& channel : channels) {
        for (const float sample : channel) loudest = std::max(loudest, std::abs(finite(sample)));
    }
    // One scale for all channels keeps their balance. With a loudest sample of 0.5 and a peak of
    // 0.7, everything grows by 1.4.
    const float scale = std::clamp(peak, 0.0f, 1.0f) / loudest * std::numeric_limits<std::int16_t>::max();
    std::vector<std::int16_t> samples;
    samples.reserve(channels.size() * channels.front().size());
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Signal& channel : channels) samples.push_back(static_cast<std::int16_t>(finite(channel[i]) * scale));
    }
    return samples;
}

}  // namespace

void Instrument::Describe(Fields& fields) {
    fields("tones", tones);
}

void Part::Describe(Fields& fields) {
    fields("instrument", instrument)("tones", tones)("notes", notes)("step", step)("at", at)("repeat", repeat);
    fields("transpose", transpose)("gain", gain)("pan", pan);
}

void Score::Describe(Fields& fields) {
    fields("tempo", tempo)("beats", beats)("loop", loop)("stereo", stereo)("reverb", reverb)("peak", peak);
    fields("parts", parts);
}

void Score::Validate() const {
    // The tempo is tested first because the frame count divides by it.
    if (tempo <= 0 || FrameCount() == 0) throw std::invalid_argument("the sound has no length");
    // Whatever lasts longer would not fit in memory.
    const auto isLong = [](double seconds) { return !(seconds <= longestSoundSeconds); };
    const std::string tooLong = fmt::format("a sound and each of its notes last at most {} s", longestSoundSeconds);
    if (isLong(beats * SecondsPerBeat())) throw std::invalid_argument(tooLong);
    for (const Part& part : parts) {
        // Called only for what it throws; the phrase itself is not needed.
        PhraseOf(part);
        if (isLong(part.step * SecondsPerBeat()) ||
            std::ranges::any_of(part.at, [&](float beat) { return isLong(std::abs(beat) * SecondsPerBeat()); })) {
            throw std::invalid_argument(tooLong);
        }
        for (const Tone& tone : part.instrument ? part.instrument->tones : part.tones) {
            // A filter without resonance divides by zero.
            if (!(tone.resonance > 0)) throw std::invalid_argument("a tone's resonance must be above 0");
            if (isLong(tone.attack + tone.decay + tone.release)) throw std::invalid_argument(tooLong);
        }
    }
}

std::vector<std::int16_t> Score::Render() const {
    std::vector channels(ChannelCount(), Signal(FrameCount()));
    for (const Part& part : parts) MixPart(channels, part, *this);
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        Signal& signal = channels[channel];
        // The echoes are finished as a signal of their own before any is added, and the fade comes
        // after, so that it quiets them too.
        if (reverb > 0) MixInto(signal, Reverberate(signal, channel, loop), 0, reverb, loop);
        if (!loop) FadeOut(signal);
    }
    return Interleave(channels, peak);
}

}  // namespace Engine::Synth
