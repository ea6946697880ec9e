/*
 * Owns the single output, the bus volumes, the recording and the sound clock. On each update the
 * sources advance and report their audible voices, which go to the output together with a block
 * from the generators; the output then renders into the recording, and the clock moves on. Without
 * an output only the sources and the clock advance.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGenerator.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Signal.h"
#include "engine/core/Log.h"

namespace Engine::Audio {
namespace {

constexpr std::size_t channels = 2;

std::unique_ptr<AudioOutput> output;
std::vector<std::int16_t> recording;
bool recordingOn = false;
std::map<std::string, float, std::less<>> recordedClips;
std::array<float, 2> busDecibels{};
double clock = 0;

void PlayGenerators(std::size_t frames) {
    std::vector<float> block(frames * channels);
    if (AudioGenerator::GenerateAll(block)) output->Stream(block, BusGain(AudioBus::SoundFX));
}

}  // namespace

void OpenDevice() {
    // The old output must go before the new one opens: its destructor unsets the current context,
    // which would silence a successor.
    output.reset();
    output = AudioOutput::Open(AudioOutput::Kind::Device);
    if (!output) Log::Info("There is no sound device; playing silently");
}

void Reset() {
    output.reset();
    recording.clear();
    recordingOn = false;
    recordedClips.clear();
    busDecibels = {};
    clock = 0;
}

bool HasOutput() {
    return output != nullptr;
}

void BeginRecording() {
    output.reset();
    output = AudioOutput::Open(AudioOutput::Kind::Memory);
    if (!output) throw std::runtime_error("The sound library cannot mix into memory");
    recordingOn = true;
    // Cleared here and not at the end, so that the list can still be read after EndRecording.
    recordedClips.clear();
}

std::vector<std::int16_t> EndRecording() {
    output.reset();
    recordingOn = false;
    return std::exchange(recording, {});
}

const std::map<std::string, float, std::less<>>& RecordedClips() {
    return recordedClips;
}

void WriteWav(const std::string& path, const std::vector<std::int16_t>& stereoSamples) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint16_t frameBytes = channels * sizeof(std::int16_t);
    constexpr std::uint32_t formatBytes = 16;
    // The size in a RIFF header leaves out its own first 8 bytes: 44 bytes of header count as 36.
    constexpr std::uint32_t headerBytes = 20 + formatBytes;
    constexpr std::uint16_t plainSamples = 1;
    const auto dataBytes = static_cast<std::uint32_t>(stereoSamples.size() * sizeof(std::int16_t));

    std::ofstream file(path, std::ios::binary);
    // Writes the raw bytes of each number, so the type of an argument sets the width of its field.
    const auto put = [&file](auto... numbers) {
        (file.write(std::bit_cast<std::array<char, sizeof numbers>>(numbers).data(), sizeof numbers), ...);
    };
    file << "RIFF";
    put(headerBytes + dataBytes);
    file << "WAVEfmt ";
    put(formatBytes, plainSamples, std::uint16_t{channels}, Synth::sampleRate, Synth::sampleRate * frameBytes);
    put(frameBytes, std::uint16_t{16});
    file << "data";
    put(dataBytes);
    for (const std::int16_t sample : stereoSamples) put(sample);
    if (!file.flush()) throw std::runtime_error("Cannot write " + path);
}

void SetBusVolume(AudioBus bus, float decibels) {
    busDecibels.at(static_cast<std::size_t>(bus)) = decibels;
}

float BusVolume(AudioBus bus) {
    return busDecibels.at(static_cast<std::size_t>(bus));
}

float BusGain(AudioBus bus) {
    // 0 dB gives a gain of 1, and -20 dB gives 0.1.
    return std::pow(10.0f, BusVolume(bus) / 20);
}

double Clock() {
    return clock;
}

void Update(float seconds) {
    std::vector<Voice> audible;
    AudioSource::AdvanceAll(seconds, audible);
    if (output) {
        // The difference of two totals keeps rounding from adding up: steps of 2.5 samples give
        // blocks of 2 or 3 that stay in step with the clock.
        const std::size_t frames = Synth::SampleCount(clock + seconds) - Synth::SampleCount(clock);
        if (recordingOn)
            for (const Voice& voice : audible) {
                float& loudest = recordedClips[voice.clip ? voice.clip->Name() : std::string()];
                loudest = std::max(loudest, voice.gain);
            }
        output->Play(audible);
        PlayGenerators(frames);
        output->Render(frames, recording);
    }
    // Moves last, as generators take the clock for the start of their block.
    clock += seconds;
}

void Hush() {
    // An empty list turns every voice down but keeps its channel for a few calls, so it can
    // resume.
    if (output) output->Play({});
}

}  // namespace Engine::Audio
