/*
 * Builds the echoes of a signal from delay lines. Five feedback echoes run side by side on the
 * same input, and their sum passes through three blurs in a row that thicken it. All state lives
 * in one Room per call, so samples must go through it in order.
 */
#include "engine/audio/synth/Reverb.h"

#include <algorithm>
#include <array>

namespace Engine::Synth {
namespace {

// Delays in samples, all prime so that the echoes never pile up.
constexpr std::array<std::size_t, 5> echoDelays{1061, 1229, 1409, 1583, 1783};
constexpr std::array<std::size_t, 3> blurDelays{523, 367, 197};
constexpr std::size_t channelOffset = 31;
constexpr float echoFeedback = 0.8f;
constexpr float echoBrightness = 0.55f;
constexpr float blurFeedback = 0.6f;
constexpr float tailSeconds = 2;
constexpr float floorLevel = 1e-15f;  // keeps dying echoes out of the slow denormal numbers

class Delay {
public:
    explicit Delay(std::size_t samples) : line(samples) {}

    float Echo(float input) {
        const float output = line[position];
        // Smooths the echo before it is fed back, so each round trip loses treble as well as
        // level.
        muffled += (output - muffled) * echoBrightness;
        Write(input + muffled * echoFeedback + floorLevel);
        return output;
    }

    float Blur(float input) {
        // Subtracting the input here and feeding the output back with the same factor lets all
        // frequencies through equally loud, only smeared in time.
        const float output = line[position] - input * blurFeedback;
        Write(input + output * blurFeedback);
        return output;
    }

private:
    void Write(float sample) {
        line[position] = sample;
        if (++position == line.size()) position = 0;
    }

    Signal line;
    std::size_t position = 0;
    float muffled = 0;
};

class Room {
public:
    explicit Room(std::size_t channel) {
        // The second channel's lines are 31 samples longer, 1061 becoming 1092, so the two sides
        // echo differently.
        for (const std::size_t delay : echoDelays) echoes.emplace_back(delay + channel * channelOffset);
        for (const std::size_t delay : blurDelays) blurs.emplace_back(delay + channel * channelOffset);
    }

    float Next(float input) {
        float output = 0;
        for (Delay& delay : echoes) output += delay.Echo(input);
        for (Delay& delay : blurs) output = delay.Blur(output);
        return output / echoDelays.size();
    }

private:
    std::vector<Delay> echoes;
    std::vector<Delay> blurs;
};

}  // namespace

Signal Reverberate(const Signal& dry, std::size_t channel, bool loop) {
    Room room(channel);
    if (loop) {
        // Fills the lines with the last two seconds first and discards the result: a 10 s loop
        // starts at sample 352800, and one shorter than two seconds is run through whole.
        for (std::size_t i = dry.size() - std::min(dry.size(), SampleCount(tailSeconds)); i < dry.size(); ++i) {
            room.Next(dry[i]);
        }
    }
    Signal wet(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) wet[i] = room.Next(dry[i]);
    return wet;
}

}  // namespace Engine::Synth
