#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"
#include "gameplay/sound/EnvironmentSoundsHolder.h"

namespace Vessa {

/// Plays an environment's music from one of its start points, and resumes it where it was stopped.
/// It can be given the music and its source in either order.
class MusicPlayer {
public:
    void SetSource(Engine::AudioSource& value);
    void SetSounds(Engine::Asset<EnvironmentSoundsHolder> value);
    void SetPlaying(bool shouldPlay);
    /// To a random start point, which is never the last, or else to the next one.
    void JumpToStartPoint(bool random);

private:
    void TakeClip();

    Engine::Ref<Engine::AudioSource> source;
    Engine::Asset<EnvironmentSoundsHolder> sounds;
    std::optional<int> stoppedAtSample;
    int offsetIndex = 0;
};

}  // namespace Vessa
