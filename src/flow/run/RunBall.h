#pragma once

#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/math/OrientedPoint.h"
#include "gameplay/camera/CameraMode.h"

namespace Engine {
class Camera;
class Collider;
class Rigidbody;
class Transform;
struct Collision;
}  // namespace Engine

class IExplosiveLevelPart;

namespace Vessa {

namespace Shared {
class VessaTarget;
}

class Level;
class SharedData;
class SkipDrone;

/// What a level run asks of the player's ball and the camera that follows it, and what it hears back from them.
class RunBall : public Engine::Owner {
public:
    /// Whatever the ball entered, with the trigger's collider.
    using TriggerEvent = Engine::Event<Engine::Collider&>;

    /// Listeners on, the ball reset and in play, time running.
    virtual void Activate() = 0;
    /// Listeners off, the ball out of play.
    virtual void Deactivate() = 0;
    /// Whether drags steer it.
    virtual void SetInteractable(bool state) = 0;
    /// The campaign's ball runs at the top of its speed and handling.
    virtual void SetSpeedAndHandling(float topSpeed, float handling) = 0;
    /// The chase camera follows these lines of the course.
    virtual void FollowCameraPaths(Level& level) = 0;
    /// The chase camera follows the ball alone.
    virtual void ClearCameraPaths() = 0;
    /// Stops time for the ball and the course, or lets it run again.
    virtual void Pause(bool state) = 0;

    virtual void SetSpawnPoint(const OrientedPoint& point) = 0;
    [[nodiscard]] virtual OrientedPoint SpawnPoint() const = 0;
    /// Puts the ball at rest on its spawn point, with the camera that far further back, in m.
    virtual void Respawn(float cameraStartDistanceOffset) = 0;
    /// The same, flying a spare ball in from that point of the screen.
    virtual void Respawn(const Vector3& screenPoint, float cameraStartDistanceOffset) = 0;
    /// The same, with the ball unseen: nobody is playing it.
    virtual void RespawnHalf(float cameraStartDistanceOffset) = 0;
    /// Out of play and not steered, at rest on `point` with the camera that far further back, in m: the ball waits
    /// there for the run to start.
    void WaitAt(const OrientedPoint& point, float cameraStartDistanceOffset) {
        Deactivate();
        SetInteractable(false);
        SetSpawnPoint(point);
        Respawn(cameraStartDistanceOffset);
    }
    /// Along its heading, as an acceleration in m/s².
    virtual void PushForward(float force) = 0;
    /// Along `direction`, as an acceleration in m/s².
    virtual void PushForward(const Vector3& direction, float force) = 0;
    /// Brakes it to rest, and with `snap` eases it onto the location.
    virtual void Stop(bool snap, const OrientedPoint& location) = 0;
    /// Lets a stopped ball go from where it has come to.
    virtual void Release() = 0;
    virtual void SetCameraMode(CameraMode mode) = 0;
    virtual void SetVisible(bool state) = 0;
    /// The drone lifts the ball where it lies and sets it down on `destination`: `onTakeOff` as it lifts it,
    /// `onComplete` as it lets go. The ball must be out of play meanwhile.
    virtual void StartSkipDroneCarry(const OrientedPoint& destination, Engine::Ref<SkipDrone> drone,
                                     Engine::Action<> onTakeOff, Engine::Action<> onComplete) = 0;
    /// The ball's view drops onto `destination` from high above, as the ball is taken back there.
    virtual void StartRewind(const OrientedPoint& destination) = 0;
    /// Where the camera looks over a hard section once the ball has reached its chest.
    virtual void SetHardSectionPanorama(const OrientedPoint& point) = 0;
    /// No new shake starts while one runs.
    virtual void ShakeCamera(float seconds, float magnitude) = 0;

    [[nodiscard]] virtual Vector3 Position() const = 0;
    [[nodiscard]] virtual Vector3 GroundNormal() const = 0;
    [[nodiscard]] virtual Engine::Ref<Engine::Camera> GameCamera() const = 0;
    /// Draws what flies from the scene into the interface.
    [[nodiscard]] virtual Engine::Ref<Engine::Camera> TransitionCamera() const = 0;
    /// Draws what has come to rest in the interface.
    [[nodiscard]] virtual Engine::Ref<Engine::Camera> FinalCamera() const = 0;
    /// What the ball is doing, as the camera and the visible ball read it.
    [[nodiscard]] virtual Engine::Ref<Shared::VessaTarget> Target() const = 0;
    /// What collected things fly towards.
    [[nodiscard]] virtual Engine::Ref<Engine::Transform> View() const = 0;

    /// The first steering after a reset.
    Engine::Event<> OnSphereStart;
    /// It fell off, or out of the world.
    Engine::Event<> OnSphereDeath;
    /// It entered the trigger of a race's finish platform.
    Engine::Event<> OnFinishReached;
    TriggerEvent OnSpawnpointReached;
    TriggerEvent OnCollectableReached;
    TriggerEvent OnKeyReached;
    TriggerEvent OnStarReached;
    TriggerEvent OnCloverLeafEnter;
    TriggerEvent OnRVTicketReached;
    TriggerEvent OnWorldsCardPackReached;
    TriggerEvent OnCoinPotEnter;
    TriggerEvent OnCoinPotExit;
    TriggerEvent OnSlotMachineEnter;
    TriggerEvent OnSlotMachineExit;
    TriggerEvent OnSeasonItemReached;
    TriggerEvent OnSeasonPackEnter;
    TriggerEvent OnSeasonPackExit;
    /// It rolled into a bonus level's portal.
    Engine::Event<> OnBonusLevelReached;
    /// It reached the chest at the end of a hard section.
    TriggerEvent OnCoinChestTargetReached;
    /// The contact as the ball saw it, and the ball's body.
    Engine::Event<const Engine::Collision&, Engine::Rigidbody&> OnSphereCollision;
    /// The ball touched something that blows up when it does.
    Engine::Event<IExplosiveLevelPart&> OnExplosiveTriggered;
    /// A loose explosive blew up by itself, there and that far.
    Engine::Event<const Vector3&, float> OnPushObjectExplosion;
};

/// The game's own ball, or null while it has none.
std::unique_ptr<RunBall> MakeRunBall(SharedData& shared);

}  // namespace Vessa
