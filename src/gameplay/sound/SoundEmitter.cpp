/*
 * Gives a physical object its impact, rolling or hovering sounds. Init announces the emitter, and
 * EnableSoundsOfItsType later supplies clips and switches on what suits its type. From then on
 * physics steps and collisions derive impacts and the target volume and pitch of a loop, while
 * Update eases the loop towards those targets. Until emitterEnabled is set, impacts are withheld
 * and the loop is held at volume 0.
 */
#include "gameplay/sound/SoundEmitter.h"

#include "engine/physics/Rigidbody.h"
#include "gameplay/sound/RollingPitch.h"

namespace Vessa {
namespace {

using namespace Engine;

constexpr float impactRange = 20;               // m
constexpr float loopRange = 17;                 // m
constexpr float collisionThreshold = 0.1f;      // m/s
constexpr float angularCollisionThreshold = 2;  // rad/s
constexpr float referenceMass = 3;              // kg
constexpr float fullRollSpeedSquared = 40;      // m²/s²
constexpr float fullRollPitchSpeed = 10;        // m/s
constexpr float fullHoverPitchSpeed = 5;        // m/s
constexpr float loopVolumeRate = 10;            // 1/s

}  // namespace

REGISTER_COMPONENT(SoundEmitter);

void SoundEmitter::Describe(Fields& fields) {
    LevelPart::Describe(fields);
    fields("type", type);
}

void SoundEmitter::Init(bool enable, bool ignoreFirstCollision) {
    if (Body()) mass = body->Mass();
    emitterEnabled = enable;
    // Hits and spins each have their own skip flag. The setting itself is kept so that
    // OnLevelReset can arm both again.
    hit.skipNext = spin.skipNext = ignoresFirstCollision = ignoreFirstCollision;
    SoundEmitterCreated(this);
}

void SoundEmitter::OnLevelInit() {
    Init(false, true);
}

void SoundEmitter::OnLevelReset() {
    emitterEnabled = false;
    hit.skipNext = spin.skipNext = ignoresFirstCollision;
}

// Platforms only hum and trampolines only sound when triggered. All other types get collision
// sounds; boxes add spin impacts and rolling, balls rolling alone.
void SoundEmitter::EnableSoundsOfItsType(const Sounds& holder, AudioBus bus) {
    using enum SoundEmitterType;
    if (type == MovingPlatform) return EnableHoverSound(holder, bus);
    if (type == Trampoline) return EnableOnTriggerCollisionSound(holder, bus);

    const bool tumbles = type == PushBox || type == SpawnerBox;
    EnableCollisionSound(holder, bus);
    if (tumbles) EnableAngularCollisionSound(holder, bus);
    if (tumbles || type == PushBall || type == SpawnerBall) EnableRollSound(holder, bus);
}

void SoundEmitter::EnableCollisionSound(const Sounds& holder, AudioBus bus) {
    sounds = holder;
    SetUpSource(sourceCollision, bus, impactRange);
    hit.plays = true;
}

void SoundEmitter::EnableAngularCollisionSound(const Sounds& holder, AudioBus bus) {
    sounds = holder;
    // Spin impacts share the source of the collisions, so the two compete for it in PlayImpact.
    SetUpSource(sourceCollision, bus, impactRange);
    spin.plays = true;
}

void SoundEmitter::EnableOnTriggerCollisionSound(const Sounds& holder, AudioBus bus) {
    sounds = holder;
    SetUpSource(sourceCollision, bus, impactRange);
    playOnTriggerCollision = true;
}

void SoundEmitter::EnableRollSound(const Sounds& holder, AudioBus bus) {
    sounds = holder;
    StartLoop(holder->rollingLoopClip, bus);
    playRoll = true;
}

void SoundEmitter::EnableHoverSound(const Sounds& holder, AudioBus bus) {
    sounds = holder;
    StartLoop(holder->platformLoopClip, bus);
    playHover = true;
}

// Creates the source on first use and otherwise reuses it, so enabling several sounds on one
// source does not add more. The blend of 1 makes the sound fully positional.
void SoundEmitter::SetUpSource(Ref<AudioSource>& source, AudioBus bus, float range) {
    if (!source) source = Object().AddComponent<AudioSource>();
    source->spatialBlend = 1;
    source->maxDistance = range;
    source->bus = bus;
}

void SoundEmitter::StartLoop(const Asset<AudioClip>& clip, AudioBus bus) {
    SetUpSource(sourceRoll, bus, loopRange);
    sourceRoll->clip = clip;
    // The loop starts silent and keeps running; Update makes it audible by raising the volume.
    sourceRoll->volume = 0;
    sourceRoll->loop = true;
    // The object may be hidden now and shown later.
    sourceRoll->playOnEnable = true;
    sourceRoll->Play();
}

Rigidbody* SoundEmitter::Body() {
    if (!body) body = GetComponent<Rigidbody>();
    return body;
}

void SoundEmitter::HandleTrigger() {
    if (emitterEnabled && playOnTriggerCollision)
        sourceCollision->PlayOneShot(sounds->collisionClip, sounds->collisionVolume);
}

void SoundEmitter::OnCollisionEnter(const Collision& /*collision*/) {
    if (!Body() || body->IsKinematic()) return;
    // Counted before the threshold test, so that a touch too soft to be heard still lets the
    // object roll audibly.
    ++contactsCount;
    // The jump from the velocity stored in the last FixedUpdate measures the impact: from 3 m/s
    // down to 1 m/s along a line gives 2.
    const float change = Math::distance(body->Velocity(), prevVelocity);
    if (!hit.plays || change <= collisionThreshold) return;
    PlayImpact(hit, sounds->collisionClip, sounds->collisionVolume, change * sounds->collisionSpeedToVolumeFactor);
}

void SoundEmitter::OnCollisionExit(const Collision& /*collision*/) {
    if (Body() && !body->IsKinematic() && contactsCount > 0) --contactsCount;
}

void SoundEmitter::FixedUpdate() {
    if (!physicsEnabled || !(hit.plays || spin.plays || playRoll || playHover) || !Body()) return;
    prevVelocity = body->Velocity();
    // A kinematic body is moved by script and can only hover; a simulated one can spin and roll.
    if (body->IsKinematic()) {
        HandleHover(Math::length(prevVelocity));
    } else {
        HandleAngularCollision(body->AngularVelocity());
        HandleRoll(Math::length(prevVelocity));
    }
    // Stored last, because HandleAngularCollision compares the new spin with the old one.
    prevAngularVelocity = body->AngularVelocity();
}

void SoundEmitter::HandleAngularCollision(const Vector3& angularVelocity) {
    const float change = Math::distance(angularVelocity, prevAngularVelocity);
    if (!spin.plays || change <= angularCollisionThreshold) return;
    PlayImpact(spin, sounds->angularCollisionClip, sounds->angularCollisionVolume,
               change * sounds->angularCollisionSpeedToVolumeFactor);
}

void SoundEmitter::PlayImpact(Impact& impact, const Asset<AudioClip>& clip, float fullVolume, float strength) {
    // Heavier objects sound louder: a strength of 0.5 at 1.5 kg gives 0.25 of the full volume. The
    // clamp makes fullVolume the ceiling.
    const float volume = fullVolume * Math::Clamp01(strength * mass / referenceMass);
    // While an impact still sounds, only a louder one may join it, which keeps a rattling object
    // from piling up equal hits.
    const bool drownedOut = sourceCollision->IsPlaying() && volume <= currentCollisionVolume;
    // The order of the tests matters: the skip is used up only by an impact that would otherwise
    // have been heard, not by one that came while the emitter was off.
    if (!emitterEnabled || drownedOut || std::exchange(impact.skipNext, false)) return;
    currentCollisionVolume = volume;
    sourceCollision->PlayOneShot(clip, volume);
}

void SoundEmitter::HandleRoll(float speed) {
    if (!playRoll) return;
    // Grows with the square of the speed: 2 m/s gives 4 / 40, a tenth of rollingVolume. Without
    // contact the target is 0, and the pitch below keeps its last value so that the fading loop
    // does not change its note.
    soundRollVolume =
        contactsCount > 0 ? Math::Clamp01(speed * speed / fullRollSpeedSquared * sounds->rollingVolume) : 0;
    if (contactsCount > 0) soundRollPitch = RollingPitch(speed, fullRollPitchSpeed);
}

void SoundEmitter::HandleHover(float speed) {
    if (!playHover) return;
    // Squared as well, so a platform at rest falls silent.
    soundRollVolume = Math::Clamp01(speed * speed * sounds->platformLoopVolume);
    soundRollPitch = RollingPitch(speed, fullHoverPitchSpeed);
}

void SoundEmitter::Update() {
    if (!physicsEnabled || !sourceRoll) return;
    const float seconds = Time::DeltaTime();
    // Closes part of the gap each frame: at 0.02 s a fifth for the volume and a fiftieth for the
    // pitch, which glides far more slowly. Switching the emitter off skips the fade and silences
    // the loop at once.
    sourceRoll->volume = emitterEnabled ? Math::Lerp(sourceRoll->volume, soundRollVolume, seconds * loopVolumeRate) : 0;
    sourceRoll->pitch = Math::Lerp(sourceRoll->pitch, soundRollPitch, seconds);
}

}  // namespace Vessa
