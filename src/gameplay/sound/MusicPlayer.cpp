/*
 * Keeps one audio source supplied with the current environment's music. Either setter may come
 * first, because the clip is taken over once both source and music are there. Taking a clip does
 * not start it: that is left to SetPlaying.
 */
#include "gameplay/sound/MusicPlayer.h"

#include "engine/core/Random.h"

namespace Vessa {

using namespace Engine;

void MusicPlayer::SetSource(AudioSource& value) {
    source = value;
    TakeClip();
}

void MusicPlayer::SetSounds(Asset<EnvironmentSoundsHolder> value) {
    sounds = std::move(value);
    TakeClip();
}

void MusicPlayer::TakeClip() {
    if (!source || !sounds || source->clip == sounds->musicLoop) return;
    // The remembered sample belongs to the old clip and would resume the new one at the wrong
    // place.
    stoppedAtSample.reset();
    source->Stop();
    source->clip = sounds->musicLoop;
    JumpToStartPoint(true);
}

void MusicPlayer::SetPlaying(bool shouldPlay) {
    if (!source || !source->clip || shouldPlay == source->IsPlaying()) return;
    if (shouldPlay) {
        if (const auto sample = std::exchange(stoppedAtSample, {})) source->Seek(*sample);
        source->Play();
    } else {
        stoppedAtSample = source->SamplePosition();
        source->Stop();
    }
}

void MusicPlayer::JumpToStartPoint(bool random) {
    if (!source || !sounds) return;
    const std::vector<float>& points = sounds->musicStartPoints;
    if (points.empty()) return source->Seek(0);

    const int count = static_cast<int>(points.size());
    // The next point wraps round: with three points, index 2 is followed by 0.
    offsetIndex = random ? Random::Range(0, count - 1) : (offsetIndex + 1) % count;
    const double seconds = points[static_cast<std::size_t>(offsetIndex)];
    source->Seek(static_cast<int>(seconds * AudioClip::SampleRate()));
}

}  // namespace Vessa
