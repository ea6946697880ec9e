#pragma once

#include "engine/core/Routine.h"
#include "foundation/ball/IPhysicalSphereEventListener.h"
#include "foundation/ball/PhysicsMode.h"
#include "foundation/math/OrientedPoint.h"
#include "foundation/resources/ILoadable.h"
#include "foundation/scene/Singleton.h"
#include "gameplay/ball/GameplayDelegates.h"
#include "gameplay/camera/CameraMode.h"

namespace Engine {
class Camera;
enum class ForceMode;
}  // namespace Engine

namespace Vessa {

namespace Shared {
class VessaTarget;
}

class CameraOperator;
class PhysicalSphere;
class VisualSphereGameController;
class VisualSphereView;

/// Everything of a run that is not the level: the player's ball, its state, the camera rig, the two cameras that draw
/// balls over the interface, and the visible ball. It relays what the ball touches as events to the level-run states,
/// and offers them the ways to start, stop, steer and respawn the ball and to choose the camera's mode.
class Gameplay final : public Singleton<Gameplay>, public ILoadable, public Shared::IPhysicalSphereEventListener {
public:
    void Describe(Engine::Fields& fields) override;

    // What the ball touched. They fire only between `Activate` and `Deactivate`, but for death and respawn.
    Engine::Event<> OnSphereStart;
    Engine::Event<> OnSphereDeath;
    Engine::Event<> OnSphereRespawned;
    GameplayDelegates::ColliderEvent OnSpawnpointReached;
    GameplayDelegates::ColliderEvent OnRVTicketReached;
    GameplayDelegates::ColliderEvent OnPickGameCardsEnter;
    GameplayDelegates::ColliderEvent OnPickGameCardsExit;
    GameplayDelegates::ColliderEvent OnCloverLeafEnter;
    GameplayDelegates::ColliderEvent OnCoinPotEnter;
    GameplayDelegates::ColliderEvent OnCoinPotExit;
    GameplayDelegates::ColliderEvent OnWorldsCardPackReached;
    GameplayDelegates::ColliderEvent OnSlotMachineEnter;
    GameplayDelegates::ColliderEvent OnSlotMachineExit;
    GameplayDelegates::ColliderEvent OnSeasonItemReached;
    GameplayDelegates::ColliderEvent OnSeasonPackEnter;
    GameplayDelegates::ColliderEvent OnSeasonPackExit;
    GameplayDelegates::ColliderEvent OnCoinChestTargetReached;
    Engine::Event<> OnStartReached;
    Engine::Event<> OnFinishReached;
    GameplayDelegates::KeyReached OnKeyReached;
    GameplayDelegates::StarReached OnStarReached;
    GameplayDelegates::CollectableReached OnCollectableReached;
    /// Never raised.
    GameplayDelegates::TutorialReached OnTutorialReached;
    Engine::Event<> OnBonusLevelReached;
    GameplayDelegates::SphereCollision OnSphereCollision;
    GameplayDelegates::PushObjectExplosion OnPushObjectExplosion;
    GameplayDelegates::ExplosiveTriggered OnExplosiveTriggered;
    GameplayDelegates::ColliderEvent OnSpawnpointCollectableEnter;
    GameplayDelegates::ColliderEvent OnSpawnpointCollectableExit;
    /// Never raised.
    Engine::Event<> OnBowlingPinActivate;

    /// Where `Respawn` puts the ball. The states write it before they respawn.
    OrientedPoint spawnPoint;

    /// Deactivates, then raises `OnLoaded` once the hub has started.
    void Init();
    /// Always 0: loading is reported only by `OnLoaded`.
    [[nodiscard]] float GetLoadPercent() const override { return 0.0f; }
    /// Off, the game camera is hidden and no visible ball is made at the start.
    void SetStandaloneMode(bool value);

    /// Listens to the ball, resets it and lets its physics run.
    void Activate();
    void Deactivate();
    [[nodiscard]] bool IsActivated() const { return isActivated; }
    void SetInteractable(bool state);
    void SetMaxTopSpeed(float value);
    void SetTopSpeed(float value);
    void SetHandling(float value);
    /// Switches the ball's actuator, and shows or hides the visible ball's jetpack.
    void SetPhysicsMode(Shared::PhysicsMode mode);
    void SetVisualSphereGameController(Engine::Ref<VisualSphereGameController> controller);

    /// Shows or hides the game camera, which follows `target`, or the player's ball when none is given.
    void EnableCamera(bool active, Engine::Ref<Shared::VessaTarget> target = {});
    void ActivateCamera(bool state);
    void SetCameraMode(CameraMode mode);

    /// Eases the ball to rest; with `snap`, onto the location, at which the finish cameras aim.
    void StopSphere(bool snap, const OrientedPoint& snapLocation);
    /// Ends the easing of `StopSphere`, and the ball rolls free from where it has come.
    void ReleaseSphere();
    void AutoPilot(const Vector3& headingDirection, float headingSpeed);
    void AutoPilot(const Vector3& headingDirection, float headingSpeed, const OrientedPoint& snapLocation);
    void StopAutoPilot();
    /// An acceleration along the ball's heading, in the next physics step.
    void PushSphereForward(float force);
    void PushSphereForward(const Vector3& forwardDirection, float force);

    /// Puts the ball on `spawnPoint`, at rest, with the camera gliding in from that much farther back.
    void Respawn(float cameraStartDistanceOffset);
    /// The same, with the visible ball flying in from a point of the screen at a scale.
    void Respawn(const Vector3& fromScreenPosition, float cameraStartDistanceOffset);
    void Respawn(const Vector3& fromScreenPosition, const Vector3& fromScale, float cameraStartDistanceOffset);
    /// Respawns with the visible ball hidden.
    void RespawnHalf(float cameraStartDistanceOffset);
    void Rewind() { Respawn(5.0f); }

    void Pause(bool state);
    /// Called by the fall watchdog: raises `OnSphereDeath`.
    void SphereIsFallingForQuiteSomeTime();
    void Hide();

    [[nodiscard]] const OrientedPoint& GetSpawnPoint() const { return spawnPoint; }
    void SetSpawnPoint(const OrientedPoint& point) { spawnPoint = point; }
    [[nodiscard]] Engine::Ref<Shared::VessaTarget> GetVessaTarget() const { return mainVessaTarget; }
    [[nodiscard]] float GetSphereSpeed() const;
    [[nodiscard]] Engine::Ref<CameraOperator> GetCameraOperator() const { return cameraOperator; }
    [[nodiscard]] Engine::Ref<VisualSphereGameController> GetVisualSphereGameController() const {
        return visualSphereGameController;
    }
    [[nodiscard]] Engine::Ref<PhysicalSphere> GetPhysicalSphere() const { return physicalSphere; }
    [[nodiscard]] Engine::Ref<Engine::Camera> GetTransitionCamera() const { return cameraVessasphereUITransition; }
    [[nodiscard]] Engine::Ref<Engine::Camera> GetFinalCamera() const { return cameraVessasphereUIFinal; }
    /// Takes the game's controller off a ball view, if it has one.
    static void RemoveGameController(VisualSphereView& view);
    /// Steers by drags (1) or by the d-pad.
    void SetInputType(int type);

    // What the ball reports.
    void PhysicalSphere_OnBonusLevelTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnTutorialTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnCollectableTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnCoinChestTargetReached(Engine::Collider& collider) override;
    void PhysicalSphere_OnKeyTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnStarTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnSpawnpointTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnStartTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnFinishTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnSphereFirstTouch() override;
    void PhysicalSphere_OnRVTicketTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnCoinPotTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnCoinPotTriggerExit(Engine::Collider& collider) override;
    void PhysicalSphere_OnCloverLeafTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnWorldsCardPackTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnPickGameCardsTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnPickGameCardsTriggerExit(Engine::Collider& collider) override;
    void PhysicalSphere_OnSlotMachineTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnSlotMachineTriggerExit(Engine::Collider& collider) override;
    void PhysicalSphere_OnSeasonCollectItemEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnSeasonCollectPackEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnSeasonCollectPackExit(Engine::Collider& collider) override;
    void PhysicalSphere_OnSphereCollision(const Engine::Collision& collisionInfo,
                                          Engine::Rigidbody& rigidBody) override;
    void PhysicalSphere_OnExplosiveTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnSpawnpointCollectableTriggerEnter(Engine::Collider& collider) override;
    void PhysicalSphere_OnSpawnpointCollectableTriggerExit(Engine::Collider& collider) override;
    void PhysicalSphere_OnPowerBombReached(Engine::Collider& collider) override;

private:
    void Awake() override;
    void Start() override;
    Engine::Routine WaitForStart();
    void RelayExplosion(const Vector3& position, float radius);
    [[nodiscard]] Engine::Ref<Shared::IPhysicalSphereEventListener> AsListener();

    Engine::Ref<PhysicalSphere> physicalSphere;
    Engine::Ref<CameraOperator> cameraOperator;
    Engine::Ref<Shared::VessaTarget> mainVessaTarget;
    Engine::Ref<Engine::Camera> cameraVessasphereUITransition;
    Engine::Ref<Engine::Camera> cameraVessasphereUIFinal;
    Engine::Ref<VisualSphereGameController> visualSphereGameController;
    bool standAlone = true;
    bool started = false;
    bool isActivated = false;
};

}  // namespace Vessa
