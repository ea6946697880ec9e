#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Voice.h"

namespace Engine {

/// Makes OpenAL play what the sources say is sounding.
class AudioOutput {
public:
    enum class Kind { Device, Memory };

    /// Empty when it cannot be opened.
    static std::unique_ptr<AudioOutput> Open(Kind kind);

    explicit AudioOutput(Kind kind);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Starts the voices that are new, adjusts the others, and fades out those no longer listed.
    void Play(std::span<const Voice> voices);
    /// Queues a block of interleaved stereo behind the ones before.
    void Stream(std::span<const float> samples, float gain);
    /// Appends the next frames of the mix, when mixing into memory.
    void Render(std::size_t frames, std::vector<std::int16_t>& samples);

private:
    struct Channel {
        unsigned source = 0;
        int framesUnlisted = 0;
    };

    struct Connection;

    void Start(const Voice& voice);
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
    void DropStreamedBuffers() const;

    Kind kind;
    std::unique_ptr<Connection> connection;
    std::map<std::uint64_t, Channel> channels;  // by voice
    std::map<std::shared_ptr<AudioClip>, unsigned> buffers;
    unsigned streamSource = 0;
};

}  // namespace Engine
