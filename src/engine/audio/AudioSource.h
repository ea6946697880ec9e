#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it. Disabling it stops them all.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Plays the clip from the beginning, or from where `Seek` put it while stopped.
    void Play();
    /// Plays at `volumeScale` times the source's volume, over whatever is sounding.
    void PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Whether the clip or a one-shot is sounding.
    [[nodiscard]] bool IsPlaying() const;

    void Seek(int sample);
    [[nodiscard]] int SamplePosition() const;

    /// Adds what every source is sounding to `audible`, then lets `seconds` pass.
    static void AdvanceAll(float seconds, std::vector<Voice>& audible);

    Asset<AudioClip> clip;  // changing it stops the old one
    AudioBus bus = AudioBus::SoundFX;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    float spatialBlend = 0;  // 0 is heard alike everywhere, 1 comes from its place
    float minDistance = 1;   // m; the loudness falls linearly from here
    float maxDistance = 30;  // m; to nothing here

private:
    void OnEnable() override;
    void OnDisable() override;
    Voice BeginVoice(const Asset<AudioClip>& sound);
    [[nodiscard]] bool IsClipPlaying() const { return main && main->clip == clip; }
    void Report(std::vector<Voice>& audible) const;
    void Advance(float seconds);

    std::optional<Voice> main;
    std::vector<Voice> oneShots;
    double startSeconds = 0;
    bool listed = false;
};

}  // namespace Engine
