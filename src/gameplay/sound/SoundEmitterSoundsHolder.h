#pragma once

#include "engine/audio/AudioClip.h"

namespace Vessa {

/// The asset with the sounds of one kind of moving course object.
struct SoundEmitterSoundsHolder {
    void Describe(Engine::Fields& fields);

    Engine::Asset<Engine::AudioClip> collisionClip;
    float collisionVolume = 0.5f;
    float collisionSpeedToVolumeFactor = 0.02f;
    Engine::Asset<Engine::AudioClip> angularCollisionClip;
    float angularCollisionVolume = 0.5f;
    float angularCollisionSpeedToVolumeFactor = 0.02f;
    Engine::Asset<Engine::AudioClip> rollingLoopClip;
    float rollingVolume = 0.5f;
    Engine::Asset<Engine::AudioClip> platformLoopClip;
    float platformLoopVolume = 0.5f;
};

}  // namespace Vessa
