// The level run's ball is the gameplay hub's: what the run asks is passed on, and what the ball meets comes back.

#include "flow/hub/SharedData.h"
#include "flow/run/RunBall.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/camera/providers/HardSectionFinishCameraPoseProvider.h"
#include "gameplay/level/Level.h"

namespace Vessa {
namespace {

// Holds no state but the gameplay reference. Spawn point, position and cameras are asked of
// Gameplay at each call, so there is no copy here to keep in step when Gameplay changes them.
class GameplayBall final : public RunBall {
public:
    // The reference must not be null, as the body uses it at once; MakeRunBall sees to that. Each
    // subscription is made under *this and forwards to the inherited member of the same name, so a
    // further Gameplay event reaches the run only once a line for it is added here. The lambdas
    // hold a bare this, so none of them may run after the ball is destroyed.
    explicit GameplayBall(Engine::Ref<Gameplay> gameplay) : gameplay(gameplay) {
        gameplay->OnSphereStart.Add(*this, [this] { OnSphereStart(); });
        gameplay->OnSphereDeath.Add(*this, [this] { OnSphereDeath(); });
        gameplay->OnFinishReached.Add(*this, [this] { OnFinishReached(); });
        gameplay->OnSpawnpointReached.Add(*this, [this](Engine::Collider& c) { OnSpawnpointReached(c); });
        gameplay->OnCollectableReached.Add(*this, [this](Engine::Collider& c) { OnCollectableReached(c); });
        gameplay->OnKeyReached.Add(*this, [this](Engine::Collider& c) { OnKeyReached(c); });
        gameplay->OnStarReached.Add(*this, [this](Engine::Collider& c) { OnStarReached(c); });
        gameplay->OnCloverLeafEnter.Add(*this, [this](Engine::Collider& c) { OnCloverLeafEnter(c); });
        gameplay->OnRVTicketReached.Add(*this, [this](Engine::Collider& c) { OnRVTicketReached(c); });
        gameplay->OnWorldsCardPackReached.Add(*this, [this](Engine::Collider& c) { OnWorldsCardPackReached(c); });
        gameplay->OnCoinPotEnter.Add(*this, [this](Engine::Collider& c) { OnCoinPotEnter(c); });
        gameplay->OnCoinPotExit.Add(*this, [this](Engine::Collider& c) { OnCoinPotExit(c); });
        gameplay->OnSlotMachineEnter.Add(*this, [this](Engine::Collider& c) { OnSlotMachineEnter(c); });
        gameplay->OnSlotMachineExit.Add(*this, [this](Engine::Collider& c) { OnSlotMachineExit(c); });
        gameplay->OnSeasonItemReached.Add(*this, [this](Engine::Collider& c) { OnSeasonItemReached(c); });
        gameplay->OnSeasonPackEnter.Add(*this, [this](Engine::Collider& c) { OnSeasonPackEnter(c); });
        gameplay->OnSeasonPackExit.Add(*this, [this](Engine::Collider& c) { OnSeasonPackExit(c); });
        gameplay->OnBonusLevelReached.Add(*this, [this] { OnBonusLevelReached(); });
        gameplay->OnCoinChestTargetReached.Add(*this, [this](Engine::Collider& c) { OnCoinChestTargetReached(c); });
        gameplay->OnSphereCollision.Add(
            *this, [this](const Engine::Collision& c, Engine::Rigidbody& body) { OnSphereCollision(c, body); });
        gameplay->OnExplosiveTriggered.Add(*this, [this](IExplosiveLevelPart& part) { OnExplosiveTriggered(part); });
        gameplay->OnPushObjectExplosion.Add(
            *this, [this](const Vector3& position, float radius) { OnPushObjectExplosion(position, radius); });
    }

    void Activate() override { gameplay->Activate(); }
    void Deactivate() override { gameplay->Deactivate(); }
    void SetInteractable(bool state) override { gameplay->SetInteractable(state); }
    void Pause(bool state) override { gameplay->Pause(state); }

    // The same number goes to the maximum and to the top speed itself, the maximum first, so the
    // run has no way through this call to set the two apart.
    void SetSpeedAndHandling(float topSpeed, float handling) override {
        gameplay->SetMaxTopSpeed(topSpeed);
        gameplay->SetTopSpeed(topSpeed);
        gameplay->SetHandling(handling);
    }

    // The paths are asked for in world space and go to the rig that exists at the moment of the
    // call. They are not kept here, so without a rig the call has no effect and must be made again
    // once there is one.
    void FollowCameraPaths(Level& level) override {
        if (const Engine::Ref<CameraOperator> rig = gameplay->GetCameraOperator()) {
            rig->SetCameraPaths(level.GetCameraPaths(Space::World));
        }
    }
    // The empty value takes the place of whatever paths FollowCameraPaths handed to the rig.
    void ClearCameraPaths() override {
        if (const Engine::Ref<CameraOperator> rig = gameplay->GetCameraOperator()) rig->SetCameraPaths({});
    }
    void SetSpawnPoint(const OrientedPoint& point) override { gameplay->SetSpawnPoint(point); }
    [[nodiscard]] OrientedPoint SpawnPoint() const override { return gameplay->GetSpawnPoint(); }
    void Respawn(float cameraStartDistanceOffset) override { gameplay->Respawn(cameraStartDistanceOffset); }
    void Respawn(const Vector3& screenPoint, float cameraStartDistanceOffset) override {
        gameplay->Respawn(screenPoint, cameraStartDistanceOffset);
    }
    void RespawnHalf(float cameraStartDistanceOffset) override { gameplay->RespawnHalf(cameraStartDistanceOffset); }
    void PushForward(float force) override { gameplay->PushSphereForward(force); }
    void PushForward(const Vector3& direction, float force) override { gameplay->PushSphereForward(direction, force); }
    void Stop(bool snap, const OrientedPoint& location) override { gameplay->StopSphere(snap, location); }
    void Release() override { gameplay->ReleaseSphere(); }
    void SetCameraMode(CameraMode mode) override { gameplay->SetCameraMode(mode); }

    // Either the controller or its view may be missing. The state is then dropped, not remembered
    // for a view that turns up later.
    void SetVisible(bool state) override {
        const Engine::Ref<VisualSphereGameController> controller = gameplay->GetVisualSphereGameController();
        if (controller && controller->view) controller->view->SetActive(state);
    }

    void StartSkipDroneCarry(const OrientedPoint& destination, Engine::Ref<SkipDrone> drone, Engine::Action<> onTakeOff,
                             Engine::Action<> onComplete) override {
        const Engine::Ref<VisualSphereGameController> controller = gameplay->GetVisualSphereGameController();
        // Without a controller neither onTakeOff nor onComplete is called from here, so a caller
        // can't take the end of the carry for granted.
        if (!controller) return;
        // Whatever the controller is still playing is stopped first, so that it doesn't go on
        // alongside the carry.
        controller->StopAnimations();
        controller->StartSkipDroneAnimator(destination, drone, std::move(onTakeOff), std::move(onComplete));
    }

    // Follows the same order as the drone's carry, stop and then start, but takes no callback: the
    // caller is told neither when the rewind ends nor that none began for want of a controller.
    void StartRewind(const OrientedPoint& destination) override {
        const Engine::Ref<VisualSphereGameController> controller = gameplay->GetVisualSphereGameController();
        if (!controller) return;
        controller->StopAnimations();
        controller->StartRewindAnimation(destination);
    }

    void SetHardSectionPanorama(const OrientedPoint& point) override {
        if (const Engine::Ref<CameraOperator> rig = gameplay->GetCameraOperator())
            rig->GetHardSectionFinishCameraPoseProvider().panoramaPoint = point;
    }

    void ShakeCamera(float seconds, float magnitude) override {
        if (const Engine::Ref<CameraOperator> rig = gameplay->GetCameraOperator()) rig->Shake(seconds, magnitude);
    }

    // This reading, like GroundNormal and View, goes through the target without a check, so
    // Gameplay must have one by the time it is called. Target hands over the reference itself,
    // which a caller can test.
    [[nodiscard]] Vector3 Position() const override { return gameplay->GetVessaTarget()->position; }
    [[nodiscard]] Vector3 GroundNormal() const override { return gameplay->GetVessaTarget()->groundNormal; }

    // Null as long as Gameplay has no camera operator, so the result has to be tested before use.
    [[nodiscard]] Engine::Ref<Engine::Camera> GameCamera() const override {
        const Engine::Ref<CameraOperator> rig = gameplay->GetCameraOperator();
        return rig ? rig->theCamera : nullptr;
    }

    [[nodiscard]] Engine::Ref<Engine::Camera> TransitionCamera() const override {
        return gameplay->GetTransitionCamera();
    }

    [[nodiscard]] Engine::Ref<Engine::Camera> FinalCamera() const override { return gameplay->GetFinalCamera(); }

    [[nodiscard]] Engine::Ref<Shared::VessaTarget> Target() const override { return gameplay->GetVessaTarget(); }

    [[nodiscard]] Engine::Ref<Engine::Transform> View() const override {
        return gameplay->GetVessaTarget()->visualSphereTransform;
    }

private:
    Engine::Ref<Gameplay> gameplay;
};

}  // namespace

// Returns null when the hub holds no gameplay, which the caller has to test before it uses the
// ball. The test also keeps the constructor from subscribing through a null reference. The caller
// owns the ball; the gameplay is only referred to.
std::unique_ptr<RunBall> MakeRunBall(SharedData& shared) {
    if (!shared.gameplay) return nullptr;
    return std::make_unique<GameplayBall>(shared.gameplay);
}

}  // namespace Vessa
