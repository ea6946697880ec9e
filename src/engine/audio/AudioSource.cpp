/*
 * Keeps the playing time of clips and one-shots by the frame clock, whether or not there is an
 * output. Starting a sound makes a voice with a fresh id and enters its source once in a shared
 * list. AdvanceAll walks that list: it copies out the voices loud enough to hear, moves them on,
 * and drops sources that are gone or have nothing left to play. The listed flag must agree with
 * the list, or a source would be entered twice or never advanced.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float quietestGain = 0.0003f;  // -70 dB
// Keeps time moving forward: at a pitch of zero or below, a voice would never reach its end.
constexpr float lowestPitch = 0.01f;
constexpr float widestPan = 0.7f;  // a sound at one side still reaches the other ear

std::vector<Ref<AudioSource>> sounding;
std::uint64_t lastVoiceId = 0;

}  // namespace

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip)("bus", bus)("volume", volume)("pitch", pitch)("loop", loop)("mute", mute);
    fields("playOnEnable", playOnEnable)("spatialBlend", spatialBlend)("minDistance", minDistance)("maxDistance",
                                                                                                   maxDistance);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

Voice AudioSource::BeginVoice(const Asset<AudioClip>& sound) {
    if (!std::exchange(listed, true)) sounding.emplace_back(this);
    return {.id = ++lastVoiceId, .clip = sound};
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    main = BeginVoice(clip);
    // The start set by Seek is used up here, so the next Play begins at 0 again.
    main->seconds = std::exchange(startSeconds, 0);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    oneShots.push_back(BeginVoice(oneShot));
    oneShots.back().gain = volumeScale;
}

void AudioSource::Stop() {
    main.reset();
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return IsClipPlaying() || !oneShots.empty();
}

void AudioSource::Seek(int sample) {
    if (!clip) return;
    startSeconds = static_cast<double>(std::clamp(sample, 0, clip->SampleCount() - 1)) / AudioClip::SampleRate();
    // A jump needs a new voice id, so a playing clip is started again from the new place.
    if (IsClipPlaying()) Play();
}

int AudioSource::SamplePosition() const {
    return static_cast<int>(std::lround((IsClipPlaying() ? main->seconds : startSeconds) * AudioClip::SampleRate()));
}

void AudioSource::AdvanceAll(float seconds, std::vector<Voice>& audible) {
    std::erase_if(sounding, [&](const Ref<AudioSource>& source) {
        if (!source) return true;
        // Reporting comes before advancing, so a voice is heard from where it starts, and one
        // shorter than a frame is still reported once.
        if (Audio::HasOutput()) source->Report(audible);
        source->Advance(seconds);
        source->listed = source->IsPlaying();
        return !source->listed;
    });
}

void AudioSource::Report(std::vector<Voice>& audible) const {
    float gain = mute ? 0 : std::clamp(volume, 0.0f, 1.0f) * Audio::BusGain(bus);
    float pan = 0;
    if (const auto listener = AudioListener::Current(); listener && spatialBlend > 0) {
        const Transform& ears = listener->GetTransform();
        const Vector3 offset = GetTransform().Position() - ears.Position();
        const float distance = glm::length(offset);
        // With a full blend and a range of 1 to 30 m, a source 15.5 m away is halfway and keeps
        // half its gain; with a blend of 0.5 it keeps three quarters.
        gain *= 1 - spatialBlend * Math::InverseLerp(minDistance, maxDistance, distance);
        // Dividing by at least 1 m avoids a division by zero and draws the pan to the middle as
        // the source comes close.
        pan = widestPan * spatialBlend * glm::dot(offset, ears.Right()) / std::max(distance, 1.0f);
    }

    const auto report = [&](Voice voice, bool looping) {
        voice.gain *= gain;
        voice.loop = looping;
        voice.pitch = std::max(pitch, lowestPitch);
        voice.pan = pan;
        if (voice.gain > quietestGain) audible.push_back(std::move(voice));
    };
    if (IsClipPlaying()) report(*main, loop);
    for (const Voice& oneShot : oneShots) report(oneShot, false);
}

void AudioSource::Advance(float seconds) {
    // Moves the voice on as well as testing it, so it must run exactly once per voice and call.
    const auto reachesEnd = [step = seconds * std::max(pitch, lowestPitch)](Voice& voice) {
        voice.seconds += step;
        return voice.seconds >= voice.clip->Seconds();
    };
    std::erase_if(oneShots, reachesEnd);
    if (!IsClipPlaying() || (reachesEnd(*main) && !loop)) {
        main.reset();
    } else {
        // A loop keeps its id and wraps: 2.1 s into a 2 s clip becomes 0.1 s.
        main->seconds = std::fmod(main->seconds, clip->Seconds());
    }
}

}  // namespace Engine
