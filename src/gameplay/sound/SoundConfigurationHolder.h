#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"

namespace Vessa {

/// A clip and how loudly it is played.
struct Sound {
    void Describe(Engine::Fields& fields);
    /// As a one-shot, over whatever the source is playing.
    void PlayOn(Engine::AudioSource& source) const { source.PlayOneShot(clip, volume); }

    Engine::Asset<Engine::AudioClip> clip;
    float volume = 1;
};

/// The asset that says which sound belongs to each moment of a level and each cue of the interface.
struct SoundConfigurationHolder {
    void Describe(Engine::Fields& fields);

    Engine::AudioBus musicGroup = Engine::AudioBus::Music;
    std::optional<Engine::AudioBus> soundFxGroup;
    Engine::AudioBus pickupsGroup = Engine::AudioBus::SoundFX;  // stands in for a missing soundFxGroup

    Sound startCountNo;
    Sound startCountGo;
    Sound checkpoint;
    Sound spawnpoint;
    Sound reSpawn;
    Sound finish;
    Sound key;
    Sound pickupWorldToken;
    Sound pickupCoin;
    Sound pickupBanana;
    Sound environmentPortal;
    Sound portalOpen;
    Sound click;
    Sound windowOpen;
    Sound windowClose;
    Sound buttonHighlight;
    Sound starReward;
    Sound wofSpinClick;
    Sound upgradeSphere;
    Sound coinReward;
    Sound ticketReward;
    Sound bridgeSqueeze;
    Sound giftOpenNormal;
    Sound giftOpenSpecial;
    Sound cardsShuffle;
    Sound cardDeal;
    Sound slotsSpin;
    Sound slotsSpinFinish;
    Sound slotsAmbiance;
    Sound worldsPackPickup;
    Sound worldsPackReveal;
    Sound worldsPackTear;
    Sound worldsCardWhoosh;
};

}  // namespace Vessa
