/*
 * Plays voices through OpenAL, either on the sound device or into memory. Each frame, Play matches
 * the listed voices to channels by their id, starting, adjusting or fading them; Stream queues one
 * block of generated sound on a source of its own; and Render fetches the finished mix when the
 * output is in memory. The library is loaded at run time, and its functions are reached through
 * Al(). They act on the current context, which the constructor sets and the destructor unsets.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Signal.h"
#include "engine/core/Log.h"
#include "engine/device/SharedLibrary.h"

namespace Engine {
namespace {

/// The sound library, with the drivers that it loads as it starts, is opened with the first output: a run without one
/// never maps them.
struct Library {
    // Must stay the first member, since the ones below look themselves up in it as they are
    // initialised.
    SharedLibrary library{"libopenal.so.1"};
    decltype(&alBufferData) bufferData = library.Find<decltype(&alBufferData)>("alBufferData");
    decltype(&alDeleteBuffers) deleteBuffers = library.Find<decltype(&alDeleteBuffers)>("alDeleteBuffers");
    decltype(&alDeleteSources) deleteSources = library.Find<decltype(&alDeleteSources)>("alDeleteSources");
    decltype(&alDistanceModel) distanceModel = library.Find<decltype(&alDistanceModel)>("alDistanceModel");
    decltype(&alGenBuffers) genBuffers = library.Find<decltype(&alGenBuffers)>("alGenBuffers");
    decltype(&alGenSources) genSources = library.Find<decltype(&alGenSources)>("alGenSources");
    decltype(&alGetSourcei) getSourcei = library.Find<decltype(&alGetSourcei)>("alGetSourcei");
    decltype(&alListenerf) listenerf = library.Find<decltype(&alListenerf)>("alListenerf");
    decltype(&alSource3f) source3f = library.Find<decltype(&alSource3f)>("alSource3f");
    decltype(&alSourcePlay) sourcePlay = library.Find<decltype(&alSourcePlay)>("alSourcePlay");
    decltype(&alSourceQueueBuffers) sourceQueueBuffers =
        library.Find<decltype(&alSourceQueueBuffers)>("alSourceQueueBuffers");
    decltype(&alSourceRewind) sourceRewind = library.Find<decltype(&alSourceRewind)>("alSourceRewind");
    decltype(&alSourceStop) sourceStop = library.Find<decltype(&alSourceStop)>("alSourceStop");
    decltype(&alSourceUnqueueBuffers) sourceUnqueueBuffers =
        library.Find<decltype(&alSourceUnqueueBuffers)>("alSourceUnqueueBuffers");
    decltype(&alSourcef) sourcef = library.Find<decltype(&alSourcef)>("alSourcef");
    decltype(&alSourcei) sourcei = library.Find<decltype(&alSourcei)>("alSourcei");
    decltype(&alcCreateContext) createContext = library.Find<decltype(&alcCreateContext)>("alcCreateContext");
    decltype(&alcLoopbackOpenDeviceSOFT) loopbackOpenDevice =
        library.Find<decltype(&alcLoopbackOpenDeviceSOFT)>("alcLoopbackOpenDeviceSOFT");
    decltype(&alcMakeContextCurrent) makeContextCurrent =
        library.Find<decltype(&alcMakeContextCurrent)>("alcMakeContextCurrent");
    decltype(&alcOpenDevice) openDevice = library.Find<decltype(&alcOpenDevice)>("alcOpenDevice");
    decltype(&alcRenderSamplesSOFT) renderSamples =
        library.Find<decltype(&alcRenderSamplesSOFT)>("alcRenderSamplesSOFT");
    decltype(&alcCloseDevice) closeDevice = library.Find<decltype(&alcCloseDevice)>("alcCloseDevice");
    decltype(&alcDestroyContext) destroyContext = library.Find<decltype(&alcDestroyContext)>("alcDestroyContext");
};

// Throws when the library cannot be loaded. The static then stays uninitialised, so the next call
// tries again.
const Library& Al() {
    static const Library library;
    return library;
}

constexpr float masterGain = 0.8f;  // room for sounds that coincide; the limiter catches the rest
constexpr float ceiling = 0.95f;    // of a recording's full scale
// Voices beyond this number get no channel, but Play tries them again on each frame in which they
// are listed.
constexpr std::size_t maxChannels = 64;
constexpr int fadeFrames = 6;            // a voice that is cut fades first, as stopping it dead would click
constexpr double longestWaitedClip = 5;  // s; a longer one joins in when its synthesis is done
// Blocks gathered before the stream starts, so that a late frame does not leave it dry. The price
// is delay: at 60 frames a second, 4 blocks are about 67 ms.
constexpr int streamBlocksAhead = 4;

/// The sound drivers print a page of complaints when there is no device, which is no fault.
ALCdevice* OpenDeviceQuietly() {
    // A second descriptor for the real error stream, from which it is put back once the device has
    // been opened.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* const device = Al().openDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return device;
}

// The position lies on the unit circle: pan 0 is straight ahead at (0, 0, -1), and pan 0.6 gives
// (0.6, 0, -0.8). The lower bound of 0 keeps a pan slightly beyond 1 from asking for the root of a
// negative number.
void Adjust(ALuint source, const Voice& voice) {
    Al().sourcef(source, AL_GAIN, voice.gain);
    Al().sourcef(source, AL_PITCH, voice.pitch);
    Al().sourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    // The sources have worked out their own loudness; all that is left is a direction in front of the listener.
    Al().source3f(source, AL_POSITION, voice.pan, 0, -std::sqrt(std::max(0.0f, 1 - voice.pan * voice.pan)));
}

int SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    Al().getSourcei(source, name, &value);
    return value;
}

// OpenAL copies the samples, so the span need not outlive the call. The caller has to delete the
// buffer.
template <class Sample>
ALuint MakeBuffer(ALenum format, std::span<const Sample> samples) {
    ALuint buffer = 0;
    Al().genBuffers(1, &buffer);
    Al().bufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), Synth::sampleRate);
    return buffer;
}

}  // namespace

// The context is declared last and so destroyed first, as a device has to be closed after its
// contexts. The deleters start out null because they are known only once the library is loaded; an
// empty pointer never calls its deleter.
struct AudioOutput::Connection {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, nullptr};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, nullptr};
};

std::unique_ptr<AudioOutput> AudioOutput::Open(Kind kind) {
    auto output = std::make_unique<AudioOutput>(kind);
    // The constructor does not throw when the library, the device or the context is lacking. It
    // leaves the context empty, which becomes null here.
    return output->connection->context ? std::move(output) : nullptr;
}

AudioOutput::AudioOutput(Kind kind) : kind(kind), connection(std::make_unique<Connection>()) {
    try {
        Al();
    } catch (const std::runtime_error& error) {
        Log::Info("{}", error.what());
        return;
    }
    connection->device = {kind == Kind::Device ? OpenDeviceQuietly() : Al().loopbackOpenDevice(nullptr),
                          Al().closeDevice};
    if (!connection->device) return;

    // Pairs of a key and a value, ended by the 0 that is added below.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    // A loopback device has no hardware to take a format from, so rate, channels and sample type
    // must be named. Render relies on them being stereo floats.
    if (kind == Kind::Memory) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, Synth::sampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    connection->context = {Al().createContext(connection->device.get(), attributes.data()), Al().destroyContext};
    if (!connection->context) return;

    Al().makeContextCurrent(connection->context.get());
    // The voices' gains already include distance, so OpenAL must not weaken them again.
    Al().distanceModel(AL_NONE);
    Al().listenerf(AL_GAIN, masterGain);
    Al().genSources(1, &streamSource);
}

AudioOutput::~AudioOutput() {
    if (!connection->context) return;
    // Stopping a playing source marks its whole queue as processed, which lets the next call take
    // the buffers back.
    Al().sourceStop(streamSource);
    DropStreamedBuffers();
    Al().deleteSources(1, &streamSource);
    for (const auto& [id, channel] : channels) Al().deleteSources(1, &channel.source);
    // Comes after the sources are gone, since OpenAL refuses to delete a buffer that a source
    // still uses.
    for (const auto& [clip, buffer] : buffers) Al().deleteBuffers(1, &buffer);
    Al().makeContextCurrent(nullptr);
}

void AudioOutput::Play(std::span<const Voice> voices) {
    // Every channel counts as missing until the loop below finds its voice in the list and sets it
    // back to 0.
    for (auto& [id, channel] : channels) ++channel.framesUnlisted;
    for (const Voice& voice : voices) {
        if (const auto found = channels.find(voice.id); found != channels.end()) {
            found->second.framesUnlisted = 0;
            Adjust(found->second.source, voice);
        } else if (channels.size() < maxChannels) {
            Start(voice);
        }
    }
    // The first frame without the voice sets its gain to 0, the next five leave it time to fade,
    // and the seventh deletes it. A voice that returns before then gets its gain back and plays
    // on. Fading channels still count towards the limit.
    std::erase_if(channels, [](const auto& entry) {
        const Channel& channel = entry.second;
        if (channel.framesUnlisted == 1) Al().sourcef(channel.source, AL_GAIN, 0);
        if (channel.framesUnlisted <= fadeFrames) return false;
        Al().deleteSources(1, &channel.source);
        return true;
    });
}

void AudioOutput::Start(const Voice& voice) {
    // No channel is made here, so Play comes back on the next frame and asks again until the clip
    // is ready. An output in memory waits for the samples instead, so a recording does not depend
    // on how fast they are made.
    if (kind == Kind::Device && voice.clip->Seconds() > longestWaitedClip && !voice.clip->IsPrepared()) {
        voice.clip->Prepare();
        return;
    }
    ALuint& source = channels[voice.id].source;
    Al().genSources(1, &source);
    Al().sourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
    // Sends the channels of a stereo clip straight to the matching speakers. Mono clips are still
    // placed by their position.
    Al().sourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // A voice that starts late, after waiting for its clip or for a channel, joins in at the point
    // it has reached by now.
    Al().sourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.seconds));
    Adjust(source, voice);
    Al().sourcePlay(source);
}

// Voices of the same clip share one buffer, made on first use. This may wait for the clip's
// synthesis.
unsigned AudioOutput::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip);
    if (isNew) entry->second = MakeBuffer(clip->IsStereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->Samples());
    return entry->second;
}

void AudioOutput::Stream(std::span<const float> samples, float gain) {
    // The stream has run dry. Rewinding makes it gather a full lead again before it plays, but
    // must follow the dropping: a rewound source reports no processed buffers, so the old ones
    // would be queued again.
    if (SourceValue(streamSource, AL_SOURCE_STATE) == AL_STOPPED) {
        DropStreamedBuffers();
        Al().sourceRewind(streamSource);
    }
    DropStreamedBuffers();
    const ALuint buffer = MakeBuffer(AL_FORMAT_STEREO_FLOAT32, samples);
    Al().sourceQueueBuffers(streamSource, 1, &buffer);
    Al().sourcef(streamSource, AL_GAIN, gain);
    // Only a source that has not begun is started: blocks one to three wait, and the fourth sets
    // it off.
    const bool waiting = SourceValue(streamSource, AL_SOURCE_STATE) == AL_INITIAL;
    if (waiting && SourceValue(streamSource, AL_BUFFERS_QUEUED) >= streamBlocksAhead) Al().sourcePlay(streamSource);
}

// Only buffers that have been played through can be taken off a queue, oldest first. Each held a
// single block, so it is deleted at once.
void AudioOutput::DropStreamedBuffers() const {
    for (int played = SourceValue(streamSource, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        Al().sourceUnqueueBuffers(streamSource, 1, &buffer);
        Al().deleteBuffers(1, &buffer);
    }
}

// Appends to the samples. A device mixes on its own, so there is nothing to fetch from it.
void AudioOutput::Render(std::size_t frames, std::vector<std::int16_t>& samples) {
    if (kind != Kind::Memory || frames == 0) return;
    std::vector<float> mix(frames * 2);
    Al().renderSamples(connection->device.get(), mix.data(), static_cast<ALCsizei>(frames));
    for (const float sample : mix) {
        // A sample of 1 becomes 0.95 and is stored as 31128; one of 2 becomes 1.9 and is cut to 1,
        // or 32767. Uncut, it would not fit into 16 bits.
        const float level = std::clamp(sample * ceiling, -1.0f, 1.0f);
        samples.push_back(static_cast<std::int16_t>(level * std::numeric_limits<std::int16_t>::max()));
    }
}

}  // namespace Engine
