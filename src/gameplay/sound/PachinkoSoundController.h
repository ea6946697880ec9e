#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
}

namespace Vessa {

/// The pachinko machine's own sounds, on two sources of its own: the pins and targets that its balls strike, pitched
/// and loudened by the speed of the strike, the prizes, and the hammer that breaks the piggy bank.
class PachinkoSoundController final : public Engine::Component {
public:
    static constexpr float referenceSpeed = 20.0f;  // m/s of a strike at the clips' own pitch and full volume

    void Describe(Engine::Fields& fields) override;

    /// A target strike is special: its clip, and a chime over it.
    void PlayHitForBallSpeed(float speed, bool special);
    void PlayGet(float speed);
    void PlayBreakPiggy();
    void PlayHammerWhistle();

    Engine::Ref<Engine::AudioSource> source;
    Engine::Ref<Engine::AudioSource> specialSource;

private:
    void Start() override;

    Engine::Asset<Engine::AudioClip> normalHit;
    Engine::Asset<Engine::AudioClip> biggerHit;
    Engine::Asset<Engine::AudioClip> specialHit;
    Engine::Asset<Engine::AudioClip> specialGet;
    Engine::Asset<Engine::AudioClip> piggyBreak;
    Engine::Asset<Engine::AudioClip> hammerWhistle;
};

}  // namespace Vessa
