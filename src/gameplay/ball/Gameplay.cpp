/*
 * Joins the level-run states to the ball: their calls are passed on to the physical ball, the
 * camera operator and the visible ball, and what the ball reports comes back out as events. `Init`
 * raises `OnLoaded` once `Start` is through, and `Activate` and `Deactivate` then put the hub on
 * the ball's listener list and take it off again. Respawning starts from the shared `spawnPoint`,
 * moves ball, camera and visible ball in that order, and tells the listeners last. The visible
 * ball's controller may be absent, so the code that uses it tests for it first.
 */
#include "gameplay/ball/Gameplay.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/render/Camera.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameConfig.h"
#include "gameplay/ball/GameInputProcessor.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/obstacles/PushObject.h"
#include "gameplay/obstacles/hazards/ExplosiveTrigger.h"
#include "gameplay/opponents/PVPBall.h"

namespace Vessa {
namespace {

/// A spare ball flies in from its slot at this scale.
constexpr Vector3 arriveFromScale{0.35f, 0.35f, 0.35f};
/// The charge of a power bomb's jetpack.
constexpr float powerBombCharge = 1.0f;  // s

}  // namespace

REGISTER_COMPONENT(Gameplay);

// The ball itself is not a field here, because `Awake` finds it among the children.
void Gameplay::Describe(Engine::Fields& fields) {
    fields("cameraOperator", cameraOperator)("mainVessaTarget", mainVessaTarget)("cameraVessasphereUITransition",
                                                                                 cameraVessasphereUITransition)(
        "cameraVessasphereUIFinal", cameraVessasphereUIFinal)("standAlone", standAlone);
}

void Gameplay::Awake() {
    // The engine keeps to 60 frames a second already, and has no pacing by the display to switch off.
    for (Engine::Transform* child : GetTransform().Children()) {
        // The first child with a ball wins, and the search stops there.
        if (const auto ball = child->Object().GetComponent<PhysicalSphere>()) {
            physicalSphere = ball;
            break;
        }
    }
    // The forwarding methods below use the ball without testing for it, so a template has to hold
    // one.
    if (!physicalSphere) Engine::Log::Error("the gameplay template has no ball among its children");
}

void Gameplay::Start() {
    // The chase view is the current one; nothing is shown or hidden here.
    cameraOperator->InitPoseProviders();
    // On its own the hub makes a visible ball here; otherwise it has none until
    // `SetVisualSphereGameController` is called.
    if (standAlone) {
        if (const auto view = SphereManager::CreateVisualSphere(VessaSphereModels::none, {})) {
            view->LoadVisuals();
            SetVisualSphereGameController(SphereManager::PrepareForGame(*view));
        }
    }
    // Set last, so that `WaitForStart` cannot raise `OnLoaded` before the cameras and the visible
    // ball are set up.
    started = true;
}

// May be called before `Start` has run, which is why the loaded event is left to a routine. On a
// hub that is not activated, the `Deactivate` does nothing.
void Gameplay::Init() {
    Deactivate();
    StartRoutine(WaitForStart());
}

// Looks at the flag once a frame. If `Start` has already run, the loop is skipped and no frame is
// waited for.
Engine::Routine Gameplay::WaitForStart() {
    while (!started) co_await Engine::NextFrame();
    OnLoaded();
}

// The camera is switched at once, but `standAlone` is read in `Start`, so it decides about the
// visible ball only when set before then.
void Gameplay::SetStandaloneMode(bool value) {
    if (cameraOperator && cameraOperator->theCamera) cameraOperator->theCamera->Object().SetActive(value);
    standAlone = value;
}

// Makes a new reference at each call. That is enough to unregister with, since the ball compares
// the listeners' pointers and not the references.
Engine::Ref<Shared::IPhysicalSphereEventListener> Gameplay::AsListener() {
    return {*this, *this};
}

void Gameplay::Activate() {
    // The ball's list accepts duplicates, so without this test a second call would have every
    // contact relayed twice.
    if (isActivated) return;
    physicalSphere->AddSphereEventListener(AsListener());
    PushObject::OnExplosion.Add(*this, &Gameplay::RelayExplosion);
    // The reset comes before the physics is switched on, so the first step already works on the
    // reset state.
    physicalSphere->Reset();
    physicalSphere->SetActive(true);
    // Also ends a pause that was still on.
    Engine::Time::SetTimeScale(1.0f);
    isActivated = true;
}

// Undoes what `Activate` registered, but leaves the time scale as it is.
void Gameplay::Deactivate() {
    if (!isActivated) return;
    physicalSphere->RemoveSphereEventListener(AsListener());
    PushObject::OnExplosion.Remove(*this, &Gameplay::RelayExplosion);
    physicalSphere->SetActive(false);
    isActivated = false;
}

void Gameplay::RelayExplosion(const Vector3& position, float radius) {
    OnPushObjectExplosion(position, radius);
}

void Gameplay::SetInteractable(bool state) {
    physicalSphere->SetInteractable(state);
}

void Gameplay::SetMaxTopSpeed(float value) {
    physicalSphere->SetMaxTopSpeed(value);
}

void Gameplay::SetTopSpeed(float value) {
    physicalSphere->SetTopSpeed(value);
}

void Gameplay::SetHandling(float value) {
    physicalSphere->SetHandling(value);
}

// The ball goes first because it writes the mode into the target; the controller is handed no mode
// of its own.
void Gameplay::SetPhysicsMode(Shared::PhysicsMode mode) {
    physicalSphere->SetPhysicsMode(mode);
    if (visualSphereGameController) visualSphereGameController->UpdatePhysicsMode();
}

// An empty controller is accepted and leaves the hub without a visible ball. A real one gets its
// target before it is shown.
void Gameplay::SetVisualSphereGameController(Engine::Ref<VisualSphereGameController> controller) {
    visualSphereGameController = controller;
    if (!controller) return;
    controller->SetVessaTarget(mainVessaTarget);
    controller->Show();
}

void Gameplay::EnableCamera(bool active, Engine::Ref<Shared::VessaTarget> target) {
    cameraOperator->theCamera->Object().SetActive(active);
    // The target is set when hiding too, so `Hide`, which names none, puts the camera back on the
    // player's ball.
    cameraOperator->SetVessaTarget(target ? target : mainVessaTarget);
}

void Gameplay::ActivateCamera(bool state) {
    cameraOperator->SetActive(state);
}

void Gameplay::SetCameraMode(CameraMode mode) {
    cameraOperator->ChangeMode(mode);
}

void Gameplay::StopSphere(bool snap, const OrientedPoint& snapLocation) {
    physicalSphere->AutoBrake(snap, snapLocation);
}

void Gameplay::ReleaseSphere() {
    physicalSphere->StopAutoBrake();
}

void Gameplay::AutoPilot(const Vector3& headingDirection, float headingSpeed) {
    physicalSphere->AutoPilot(headingDirection, headingSpeed);
}

void Gameplay::AutoPilot(const Vector3& headingDirection, float headingSpeed, const OrientedPoint& snapLocation) {
    physicalSphere->AutoPilot(headingDirection, headingSpeed, snapLocation);
}

void Gameplay::StopAutoPilot() {
    physicalSphere->StopAutoPilot();
}

void Gameplay::PushSphereForward(float force) {
    PushSphereForward(mainVessaTarget->heading, force);
}

// The direction is not normalized here, so its length counts: a direction of length 2 with a force
// of 5 accelerates by 10.
void Gameplay::PushSphereForward(const Vector3& forwardDirection, float force) {
    physicalSphere->AddForce(forwardDirection * force, Engine::ForceMode::Acceleration);
}

void Gameplay::Respawn(float cameraStartDistanceOffset) {
    if (PVPBall::instance) {
        // Turns the spawn point to face the other ball. This overwrites the rotation in
        // `spawnPoint` itself, so whatever was stored there is gone afterwards, also for
        // `GetSpawnPoint`.
        const Vector3 towardsGoal = PVPBall::instance->GetTransform().Position() - spawnPoint.position;
        spawnPoint.rotation = Math::LookRotation(towardsGoal, Math::up);
    }
    physicalSphere->SetToPositionAndOrientation(spawnPoint);
    physicalSphere->Reset();
    cameraOperator->Reset(spawnPoint, cameraStartDistanceOffset);
    if (visualSphereGameController) visualSphereGameController->Sync();
    // Raised last, so that listeners find the ball, the camera and the visible ball already in
    // their places.
    OnSphereRespawned();
}

void Gameplay::Respawn(const Vector3& fromScreenPosition, float cameraStartDistanceOffset) {
    Respawn(fromScreenPosition, arriveFromScale, cameraStartDistanceOffset);
}

void Gameplay::Respawn(const Vector3& fromScreenPosition, const Vector3& fromScale, float cameraStartDistanceOffset) {
    // The full respawn comes first, so `OnSphereRespawned` is raised before the flight begins, and
    // also when there is no visible ball to fly.
    Respawn(cameraStartDistanceOffset);
    if (!visualSphereGameController) return;
    // `RespawnHalf` may have left the view hidden. Running animations are stopped before the new
    // one starts, so that two do not move the same ball.
    visualSphereGameController->view->SetActive(true);
    visualSphereGameController->StopAnimations();
    visualSphereGameController->StartArriveFromAnimation(cameraVessasphereUITransition, fromScreenPosition, fromScale);
}

void Gameplay::RespawnHalf(float cameraStartDistanceOffset) {
    Respawn(cameraStartDistanceOffset);
    // Hidden only after the respawn, so listeners to `OnSphereRespawned` run before this. The
    // respawns with a flight show the view again.
    if (visualSphereGameController) visualSphereGameController->view->SetActive(false);
}

// Pauses are not counted: after two calls with true, a single call with false sets the time
// running again.
void Gameplay::Pause(bool state) {
    Engine::Time::SetTimeScale(state ? 0.0f : 1.0f);
}

void Gameplay::SphereIsFallingForQuiteSomeTime() {
    OnSphereDeath();
}

// The hub stays activated and goes on listening to the ball; `Deactivate` is a separate step.
void Gameplay::Hide() {
    physicalSphere->Reset();
    if (visualSphereGameController) visualSphereGameController->Hide();
    EnableCamera(false);
}

float Gameplay::GetSphereSpeed() const {
    return mainVessaTarget->velocityMagnitude;
}

void Gameplay::RemoveGameController(VisualSphereView& view) {
    if (const auto controller = view.GetComponent<VisualSphereGameController>()) Engine::Destroy(*controller);
}

void Gameplay::SetInputType(int type) {
    // Written before the reset, because `ResetInputs` chooses its inputs by this value.
    GameConfig::INPUT_TYPE = type;
    if (const auto processor = physicalSphere->InputProcessor()) processor->ResetInputs();
}

// The ball calls these only while the hub listens, between `Activate` and `Deactivate`.

void Gameplay::PhysicalSphere_OnBonusLevelTriggerEnter(Engine::Collider&) {
    OnBonusLevelReached();
}

void Gameplay::PhysicalSphere_OnTutorialTriggerEnter(Engine::Collider&) {}

void Gameplay::PhysicalSphere_OnCollectableTriggerEnter(Engine::Collider& collider) {
    OnCollectableReached(collider);
}

void Gameplay::PhysicalSphere_OnCoinChestTargetReached(Engine::Collider& collider) {
    OnCoinChestTargetReached(collider);
}

void Gameplay::PhysicalSphere_OnKeyTriggerEnter(Engine::Collider& collider) {
    OnKeyReached(collider);
}

void Gameplay::PhysicalSphere_OnStarTriggerEnter(Engine::Collider& collider) {
    OnStarReached(collider);
}

void Gameplay::PhysicalSphere_OnSpawnpointTriggerEnter(Engine::Collider& collider) {
    OnSpawnpointReached(collider);
}

void Gameplay::PhysicalSphere_OnStartTriggerEnter(Engine::Collider&) {
    OnStartReached();
}

void Gameplay::PhysicalSphere_OnFinishTriggerEnter(Engine::Collider&) {
    OnFinishReached();
}

// The ball clears its flag when it reports this, so it comes once until the flag is set again.
void Gameplay::PhysicalSphere_OnSphereFirstTouch() {
    OnSphereStart();
}

void Gameplay::PhysicalSphere_OnRVTicketTriggerEnter(Engine::Collider& collider) {
    OnRVTicketReached(collider);
}

void Gameplay::PhysicalSphere_OnCoinPotTriggerEnter(Engine::Collider& collider) {
    OnCoinPotEnter(collider);
}

// If the hub is deactivated while the ball is inside, this exit is not relayed. The same goes for
// the other pairs of enter and exit.
void Gameplay::PhysicalSphere_OnCoinPotTriggerExit(Engine::Collider& collider) {
    OnCoinPotExit(collider);
}

void Gameplay::PhysicalSphere_OnCloverLeafTriggerEnter(Engine::Collider& collider) {
    OnCloverLeafEnter(collider);
}

void Gameplay::PhysicalSphere_OnWorldsCardPackTriggerEnter(Engine::Collider& collider) {
    OnWorldsCardPackReached(collider);
}

void Gameplay::PhysicalSphere_OnPickGameCardsTriggerEnter(Engine::Collider& collider) {
    OnPickGameCardsEnter(collider);
}

void Gameplay::PhysicalSphere_OnPickGameCardsTriggerExit(Engine::Collider& collider) {
    OnPickGameCardsExit(collider);
}

void Gameplay::PhysicalSphere_OnSlotMachineTriggerEnter(Engine::Collider& collider) {
    OnSlotMachineEnter(collider);
}

void Gameplay::PhysicalSphere_OnSlotMachineTriggerExit(Engine::Collider& collider) {
    OnSlotMachineExit(collider);
}

void Gameplay::PhysicalSphere_OnSeasonCollectItemEnter(Engine::Collider& collider) {
    OnSeasonItemReached(collider);
}

void Gameplay::PhysicalSphere_OnSeasonCollectPackEnter(Engine::Collider& collider) {
    OnSeasonPackEnter(collider);
}

void Gameplay::PhysicalSphere_OnSeasonCollectPackExit(Engine::Collider& collider) {
    OnSeasonPackExit(collider);
}

void Gameplay::PhysicalSphere_OnSphereCollision(const Engine::Collision& collisionInfo, Engine::Rigidbody& rigidBody) {
    OnSphereCollision(collisionInfo, rigidBody);
}

void Gameplay::PhysicalSphere_OnExplosiveTriggerEnter(Engine::Collider& collider) {
    const auto trigger = collider.Object().GetComponent<ExplosiveTrigger>();
    // The event carries a reference to the level part, so a trigger without the component or
    // without a part is passed over silently.
    if (!trigger || !trigger->explosiveLevelPart) return;
    OnExplosiveTriggered(*trigger->explosiveLevelPart);
}

void Gameplay::PhysicalSphere_OnSpawnpointCollectableTriggerEnter(Engine::Collider& collider) {
    OnSpawnpointCollectableEnter(collider);
}

void Gameplay::PhysicalSphere_OnSpawnpointCollectableTriggerExit(Engine::Collider& collider) {
    OnSpawnpointCollectableExit(collider);
}

void Gameplay::PhysicalSphere_OnPowerBombReached(Engine::Collider& collider) {
    // The pickup disappears.
    collider.Object().SetActive(false);
    // The charge is written before the mode, since switching the mode builds the new actuator at
    // once. Both times start equal, so the charge begins full, 1 of 1 second. A second bomb
    // refills rather than adds: with 0.4 s left it goes back to 1.0, not to 1.4.
    mainVessaTarget->jetpackChargeTimeLeft = powerBombCharge;
    mainVessaTarget->jetpackChargeTotalTime = powerBombCharge;
    SetPhysicsMode(Shared::PhysicsMode::jetpackPowerup);
}

}  // namespace Vessa
