/*
 * Declares a level part that voices one moving object, keeping an impact source apart from a loop
 * source. The calls that enable sounds each take a sounds asset and a bus, while the collision
 * callbacks and the two update hooks bring in what the object is doing. Two flags follow the
 * level: one is raised when it starts, the other mirrors its physics switch. Velocities of an
 * earlier moment are kept beside the body, so that a change in motion can be measured.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "gameplay/level/LevelPart.h"
#include "gameplay/sound/SoundEmitterSoundsHolder.h"

namespace Engine {
// A forward declaration is enough, as this header only holds the body through a `Ref` and returns
// a pointer to it.
class Rigidbody;
}

namespace Vessa {

enum class SoundEmitterType {
    PushBox,
    MovingPlatform,
    PushBall,
    Trampoline,
    SpawnerBox,
    SpawnerBall,
    SpawnerProjectile,
    PushSmallBox,
};

/// Gives a moving course object its impacts, its rolling or hum, or a sound when it is set off.
/// It announces itself, and the sound controller then hands it the sounds of its type.
class SoundEmitter final : public LevelPart {
public:
    using Sounds = Engine::Asset<SoundEmitterSoundsHolder>;

    // One event shared by all emitters, so a listener subscribes once and not per object.
    static inline Engine::Event<Engine::Ref<SoundEmitter>> SoundEmitterCreated;

    void Describe(Engine::Fields& fields) override;

    /// With `ignoreFirstCollision`, settling onto the course makes no sound.
    void Init(bool enable, bool ignoreFirstCollision);
    void HandleTrigger();

    void EnableSoundsOfItsType(const Sounds& holder, Engine::AudioBus bus);
    void EnableCollisionSound(const Sounds& holder, Engine::AudioBus bus);
    void EnableAngularCollisionSound(const Sounds& holder, Engine::AudioBus bus);
    void EnableOnTriggerCollisionSound(const Sounds& holder, Engine::AudioBus bus);
    void EnableRollSound(const Sounds& holder, Engine::AudioBus bus);
    void EnableHoverSound(const Sounds& holder, Engine::AudioBus bus);

    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

    SoundEmitterType type = SoundEmitterType::PushBox;

private:
    /// Hitting something, or being set spinning.
    struct Impact {
        bool plays = false;
        // Held separately in `hit` and `spin`, so using up the skip of one leaves the other's in
        // place.
        bool skipNext = true;
    };

    void OnLevelInit() override;
    void OnLevelReset() override;
    void OnLevelStart() override { emitterEnabled = true; }
    void OnLevelEnablePhysics(bool state) override { physicsEnabled = state; }
    void FixedUpdate() override;
    void Update() override;

    void SetUpSource(Engine::Ref<Engine::AudioSource>& source, Engine::AudioBus bus, float range);
    void StartLoop(const Engine::Asset<Engine::AudioClip>& clip, Engine::AudioBus bus);
    Engine::Rigidbody* Body();
    void HandleAngularCollision(const Vector3& angularVelocity);
    void PlayImpact(Impact& impact, const Engine::Asset<Engine::AudioClip>& clip, float fullVolume, float strength);
    void HandleRoll(float speed);
    void HandleHover(float speed);

    Sounds sounds;
    Engine::Ref<Engine::Rigidbody> body;
    Engine::Ref<Engine::AudioSource> sourceCollision;
    Engine::Ref<Engine::AudioSource> sourceRoll;

    bool emitterEnabled = false;
    // Starts true, unlike `emitterEnabled`, which waits for the level to start.
    bool physicsEnabled = true;
    bool ignoresFirstCollision = true;
    bool playOnTriggerCollision = false;
    bool playRoll = false;
    bool playHover = false;
    Impact hit;
    Impact spin;

    float mass = 0;
    float currentCollisionVolume = 0;
    float soundRollVolume = 0;
    float soundRollPitch = 1;
    int contactsCount = 0;
    Vector3 prevVelocity;
    Vector3 prevAngularVelocity;
};

}  // namespace Vessa
