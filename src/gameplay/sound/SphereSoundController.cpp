/*
 * Turns the ball's motion into sound each frame and bends the music while it falls. The sources,
 * the sounds asset, the music source and the target arrive separately, and the frame update does
 * nothing until all are present and the ball is running. Each update first moves this object to
 * the ball, then lets rolling or flying set the targets, then adjusts the music, and last eases
 * the rolling source toward those targets. Impacts stand apart: they come in by call and play on
 * their own source.
 */
#include "gameplay/sound/SphereSoundController.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/runtime/PerRun.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/Tags.h"
#include "foundation/resources/AssetLoadDiagnostics.h"
#include "gameplay/sound/RollingPitch.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SoundEmitter.h"
#include "progress/economy/VessaSphereData.h"

namespace Vessa {
namespace {

using namespace Engine;
using Shared::VessaTarget;

constexpr float fullVolumeSpeed = 20;    // m/s
constexpr float fullPitchSpeed = 10;     // m/s
constexpr float rollingVolumeRate = 10;  // 1/s

constexpr int musicPitchDownDelay = 100;  // frames in the air; after twice as many the music dies away
constexpr float duckedMusicVolume = 0.15f;
constexpr float musicSlowingRate = 1.5f;  // 1/s
constexpr float musicRecoveryRate = 11;   // 1/s
constexpr float musicReturnSeconds = 3;

constexpr float minCollisionIntensity = 0.01f;
constexpr float silentObstacleBoost = 1.2f;  // the ball alone has to voice a hit on something without an emitter

void Approach(float& value, float target, float share) {
    value = Math::Lerp(value, target, share);
}

}  // namespace

void SphereSoundController::ConfigureSphereSoundSources(AudioBus bus) {
    rollingLoopSource = Object().AddComponent<AudioSource>();
    rollingLoopSource->loop = true;
    rollingLoopSource->volume = 0;
    groundCollisionSource = Object().AddComponent<AudioSource>();
    rollingLoopSource->bus = groundCollisionSource->bus = bus;
    // Serves a model request that came before the sources existed; without this call it would stay
    // only remembered.
    if (currentSphereModel) LoadSphereSounds(*currentSphereModel);
}

void SphereSoundController::LoadSphereSounds(const VessaSphereData& sphere) {
    LoadSphereSounds(sphere.model);
}

void SphereSoundController::LoadSphereSounds(VessaSphereModels model) {
    // Stored before the check below, so that `ConfigureSphereSoundSources` can repeat the request
    // later.
    currentSphereModel = model;
    if (!rollingLoopSource) return;
    const auto onLoaded = [this](Asset<SphereSoundsHolder> holder) {
        if (!holder) return Log::Error("Failed to load sphereSoundHolder: {}", EnumName(LoadStatus::Failed));
        LoadSphereSounds(std::move(holder));
    };
    // The path is the same for every model; the model only marks the request's diagnostic label.
    AssetLoadDiagnostics::LoadAssetAsync<SphereSoundsHolder>(
        "Prefabs/_Sound/SphereSounds_Default", "SphereSoundController.LoadSphereSounds:" + EnumName(model))
        .OnCompleted({*this, onLoaded});
}

void SphereSoundController::LoadSphereSounds(Asset<SphereSoundsHolder> holder) {
    if (!holder || !rollingLoopSource) return;
    sounds = std::move(holder);
    SoundController::WarmClips({sounds->rollingLoop, sounds->rollingPipeLoop, sounds->groundCollision,
                                sounds->pipeCollision, sounds->engineLoop, sounds->accelerateLoop, sounds->jump,
                                sounds->landShort1, sounds->landShort2, sounds->landLong});
    rollingLoopSource->clip = sounds->rollingLoop;
    groundCollisionSource->clip = sounds->groundCollision;
    // If the sounds arrive while the ball is already running, the loop has to be started again
    // with its new clip.
    if (isRunning) SphereStartRunning();
}

void SphereSoundController::SphereStartRunning() {
    if (!AreSourcesReady()) return;
    isRunning = true;
    // A fade left over from `SphereStopRunning` would otherwise keep writing the volume that
    // `DuckMusic` now controls.
    Tween::KillAll(*musicLoopSource);
    musicLoopSource->volume = 1;
    rollingLoopSource->Play();
}

void SphereSoundController::SphereStopRunning() {
    if (!AreSourcesReady()) return;
    isRunning = false;
    musicLoopSource->pitch = pitchScale();
    // The pitch snaps back at once, but the volume climbs from wherever the fall had left it.
    Tween(*musicLoopSource).To(musicLoopSource->volume, 1, musicReturnSeconds);
    rollingLoopSource->Stop();
}

void SphereSoundController::MuteSphereSounds(bool mute) {
    // Clearing the flag also halts `LateUpdate`, which would otherwise raise the silenced rolling
    // volume again on the next frame.
    isRunning = !mute;
    if (!AreSourcesReady()) return;
    if (mute) {
        rollingLoopSourceVolume = std::exchange(rollingLoopSource->volume, 0);
        musicPitch = std::exchange(musicLoopSource->pitch, pitchScale());
    } else {
        rollingLoopSource->volume = rollingLoopSourceVolume;
        musicLoopSource->pitch = musicPitch;
    }
}

void SphereSoundController::HandleSphereCollision(const Collision& collision, float intensity) {
    if (!collision.collider || !sounds || intensity < minCollisionIntensity) return;
    const SceneObject& other = collision.Object();
    // The threshold above is tested before this boost, so 0.009 is dropped although boosted it
    // would pass. An intensity of 0.5 becomes 0.6, and 0.9 becomes 1.08, which the clamp below
    // brings to 1.
    if (!other.GetComponent<SoundEmitter>()) intensity *= silentObstacleBoost;
    groundCollisionSource->clip = other.CompareTag(Tags::PIPE) ? sounds->pipeCollision : sounds->groundCollision;
    groundCollisionSource->volume = sounds->maxCollisionVolume * Math::Clamp01(intensity);
    groundCollisionSource->pitch = sounds->collisionPitch;
    groundCollisionSource->Play();
}

void SphereSoundController::LateUpdate() {
    if (!isRunning || !AreSourcesReady() || !vessaTarget || !sounds) return;
    FollowBall();
    // Must come before `DuckMusic`, which reads the air flag and frame count set here, and before
    // the easing, which reads the targets.
    vessaTarget->stateAir == VessaTarget::StatesAir::GROUND ? Roll() : Fly();
    DuckMusic();
    Approach(rollingLoopSource->volume, rollingTargetVolume, Time::DeltaTime() * rollingVolumeRate);
    Approach(rollingLoopSource->pitch, rollingTargetPitch, Time::DeltaTime());
}

void SphereSoundController::FollowBall() {
    GetTransform().SetPosition(vessaTarget->position);
    // Position comes from the ball but rotation from the camera, so left and right match the view
    // and not the ball's spin. Without a main camera the last rotation stays.
    if (const auto camera = Camera::Main()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

float& SphereSoundController::pitchScale() {
    struct PitchScale {
        float value = 1.0f;
    };
    // Returned by reference to a value held per run, so a caller can assign to it and every
    // controller in the run sees the change.
    return Engine::PerRun<PitchScale>().value;
}

void SphereSoundController::Roll() {
    const bool inPipe = vessaTarget->groundType == VessaTarget::GroundType::PIPE;
    rollingLoopSource->clip = inPipe ? sounds->rollingPipeLoop : sounds->rollingLoop;
    if (!rollingLoopSource->IsPlaying()) rollingLoopSource->Play();

    const float speed = Math::length(vessaTarget->relativeVelocity);
    const float effort = std::min(speed / fullVolumeSpeed, 1.0f);
    // Squaring keeps slow rolling quiet: at 10 m/s the effort is 0.5 and the volume a quarter of
    // its full value. From 20 m/s on it no longer grows.
    rollingTargetVolume = (inPipe ? sounds->rollingPipeVolume : sounds->rollingVolume) * effort * effort;
    rollingTargetPitch = RollingPitch(speed, fullPitchSpeed);
    isInAir = false;
    framesSinceJump = 0;
}

void SphereSoundController::Fly() {
    // Silences the source at once rather than easing; the zero target keeps the later easing from
    // bringing it back.
    rollingLoopSource->volume = rollingTargetVolume = 0;
    // The first frame in the air only sets the flag, so the count passes 100 on the 102nd airborne
    // frame.
    if (std::exchange(isInAir, true)) ++framesSinceJump;
}

void SphereSoundController::DuckMusic() {
    // Unscaled time keeps the music's changes at their pace when game time is slowed or paused.
    const float seconds = Time::UnscaledDeltaTime();
    AudioSource& music = *musicLoopSource;
    if (vessaTarget->stateAir == VessaTarget::StatesAir::AIR_DESCENDING) {
        if (framesSinceJump > musicPitchDownDelay) Approach(music.pitch, 0, seconds * musicSlowingRate);
        // A descent first draws the volume toward 0.15, and toward silence once the count exceeds
        // 200.
        Approach(music.volume, framesSinceJump > 2 * musicPitchDownDelay ? 0 : duckedMusicVolume, seconds);
        return;
    }
    Approach(music.volume, 1, seconds);
    // While the ball is in the air but not descending, the volume recovers and the pitch holds;
    // only ground contact brings the pitch back.
    if (!isInAir) Approach(music.pitch, pitchScale(), seconds * musicRecoveryRate);
}

}  // namespace Vessa
