#pragma once

#include "engine/audio/AudioSource.h"
#include "gameplay/sound/SoundConfigurationHolder.h"

namespace Vessa {

/// Answers each cue of the interface with its sound, for as long as it lives.
class UISounds final : public Engine::Owner {
public:
    UISounds(Engine::Asset<SoundConfigurationHolder> configuration, Engine::Ref<Engine::AudioSource> clickSource,
             Engine::Ref<Engine::AudioSource> windowSource);

private:
    // The slot machine's sounds play on its own sources, so that they come from where it stands.
    void OnSlotsEnter(Engine::AudioSource* source) const;
    void OnSlotsExit(Engine::AudioSource* source) const;
    void OnSlotsSpinStart(Engine::AudioSource* source) const;
    void OnSlotsSpinFinish(Engine::AudioSource* source) const;

    Engine::Asset<SoundConfigurationHolder> sounds;
};

}  // namespace Vessa
