/*
 * Groups the clips, levels and curves for the ball's sounds in one asset, with defaults for the
 * plain numbers. The controller reads the rolling and collision members while it runs.
 */
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"

namespace Vessa {

/// The asset with the ball's sounds.
struct SphereSoundsHolder {
    void Describe(Engine::Fields& fields);

    Engine::Asset<Engine::AudioClip> rollingLoop;
    // The level at full speed; the controller scales it by the square of the speed share.
    float rollingVolume = 0.5f;
    Engine::Asset<Engine::AudioClip> rollingPipeLoop;
    float rollingPipeVolume = 0.5f;
    Engine::Asset<Engine::AudioClip> groundCollision;
    Engine::Asset<Engine::AudioClip> pipeCollision;
    // Reached at an intensity of 1. With the default, an intensity of 0.4 after any boost plays at
    // 0.2.
    float maxCollisionVolume = 0.5f;
    float collisionPitch = 1;

    // Loaded ahead with the rest, but not played.
    Engine::Asset<Engine::AudioClip> engineLoop;
    float engineVolume = 0.5f;
    float engineBasePitch = 0.6f;
    float enginePitchAmmount = 0.6f;
    Engine::Asset<Engine::AudioClip> accelerateLoop;
    float accelerateVolume = 0.5f;
    float acceleratePitchMultiplier = 1;
    Engine::AnimationCurve velocityToPitch;
    Engine::AnimationCurve velocityToVolume;
    Engine::AnimationCurve accelerationToAccelerationVolume;
    Engine::Asset<Engine::AudioClip> jump;
    float landingVolume = 0.5f;
    Engine::Asset<Engine::AudioClip> landShort1;
    Engine::Asset<Engine::AudioClip> landShort2;
    Engine::Asset<Engine::AudioClip> landLong;
};

}  // namespace Vessa
