/*
 * Flies the skip drone by easing it towards target values each frame, and adds lean, roll, sway
 * and bobbing that follow the ball. A Play method switches the object on and adds the component
 * for one phase of the flight. LateUpdate then moves the body, the model inside it and the legs,
 * in that order, and finally stores the camera angles and heading that the next frame compares
 * with. One drone is shared for the whole run: GetSkipDrone creates it on first use, and
 * ReleaseSkipDrone only switches it off.
 */
#include "gameplay/drone/SkipDrone.h"

#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/drone/SkipDroneDummySphere.h"
#include "gameplay/drone/SkipDroneLeg.h"
#include "gameplay/drone/SkipDroneMove.h"
#include "gameplay/environment/scenery/GameObjectRotator.h"

namespace Vessa {

REGISTER_COMPONENT(SkipDrone);

void SkipDrone::Describe(Engine::Fields& fields) {
    fields("drone", drone)("propeller1", propellers[0])("propeller2", propellers[1])("propeller3", propellers[2]);
    fields("propeller4", propellers[3])("leg1", legs[0])("leg2", legs[1])("leg3", legs[2])("leg4", legs[3]);
    fields("legDefaultAnchor1", legDefaultAnchors[0])("legDefaultAnchor2", legDefaultAnchors[1]);
    fields("legDefaultAnchor3", legDefaultAnchors[2])("legDefaultAnchor4", legDefaultAnchors[3]);
    fields("dummySphere", dummySphere)("velocityFactor", velocityFactor);
}

template <class Phase>
void SkipDrone::Play() {
    // GetSkipDrone and ReleaseSkipDrone both leave the object switched off, so it is switched on
    // here before the phase is added.
    Object().SetActive(true);
    Object().AddComponent<Phase>();
}

void SkipDrone::PlayStartToIdle() {
    Play<SkipDroneMove_StartToIdle>();
}
void SkipDrone::PlayIdleOut() {
    Play<SkipDroneMove_IdleToOut>();
}
void SkipDrone::PlayIdleToTarget() {
    Play<SkipDroneMove_IdleToTarget>();
}
void SkipDrone::PlayOutToTarget() {
    Play<SkipDroneMove_OutToTarget>();
}
void SkipDrone::PlayTargetOut() {
    Play<SkipDroneMove_TargetToOut>();
}

bool SkipDrone::IsOut() const {
    SkipDroneMover* const mover = currentMover.Get();
    // A drone without a mover counts as out, and so does one that is still on its way out.
    return !mover || dynamic_cast<SkipDroneMove_IdleToOut*>(mover) || dynamic_cast<SkipDroneMove_TargetToOut*>(mover);
}

bool SkipDrone::IsIdle() const {
    SkipDroneMover* const mover = currentMover.Get();
    // A dynamic_cast of null gives null, so a drone without a mover is not idle and needs no check
    // of its own.
    return dynamic_cast<SkipDroneMove_Idle*>(mover) || dynamic_cast<SkipDroneMove_StartToIdle*>(mover);
}

Vector3 SkipDrone::GetPositionForScreenLocation(const Vector3& screenLocation) const {
    if (!gameCamera) return Math::zero;
    const Engine::Rect pixels = gameCamera->PixelRect();
    // x and y are shares of the camera's pixel rectangle, and z is the distance along the ray. In
    // a rectangle of 1000 by 2000 at the origin, {0.1, 0.8, 0.6} means pixel (100, 1600), 0.6
    // along its ray.
    const Vector2 pixel = pixels.Min() + Vector2(screenLocation) * pixels.Size();
    return gameCamera->ScreenPointToRay(pixel).PointAt(screenLocation.z);
}

Quaternion SkipDrone::GetCameraLookingRotation() const {
    if (!gameCamera) return Math::identity;
    const Vector3 current = gameCamera->GetTransform().EulerAngles();
    // Pitch and roll are the camera's change since prevCamEuler was stored, with the sign
    // reversed; a still camera leaves only its yaw.
    return Math::Euler(prevCamEuler.x - current.x, current.y, prevCamEuler.z - current.z);
}

// Jumps to the targets without easing. The model inside the body is not touched and still eases to
// its own local targets.
void SkipDrone::ApplyTargetValues() {
    GetTransform().SetPositionAndRotation(targetPosition, targetRotation);
    GetTransform().SetLocalScale(targetScale);
    bobbingScale = targetBobbingScale;
    swayScale = targetSwayScale;
}

// Runs at each switching on, so a reused drone starts from these values and not from those of its
// last flight.
void SkipDrone::OnEnable() {
    idleHoverScale = 0.08f;
    idleScreenLocation = {0.1666f, 0.82666f, 0.6f};
    idleScale = 0.12f;
    bobbingScale = 0.0f;
    targetBobbingScale = 0.08f;
    swayScale = 0.0f;
    targetSwayScale = 0.3f;
}

void SkipDrone::OnDisable() {
    // Lets go of the ball, so the next flight begins with the legs on their default anchors.
    sphereConnected = false;
}

void SkipDrone::LateUpdate() {
    if (!gameCamera || !vessaTarget) return;
    const float dt = Engine::Time::DeltaTime();
    Engine::Transform& body = GetTransform();
    // A rate of 0 or less means no easing, and the target is taken at once. Otherwise each frame
    // closes dt * rate of the gap: a rate of 6 at 60 frames a second closes a tenth.
    body.SetPosition(lerpPosition > 0.0f ? Math::Lerp(body.Position(), targetPosition, dt * lerpPosition)
                                         : targetPosition);
    // The share is capped at 1 so that a long frame cannot turn the drone past its target.
    body.SetRotation(lerpRotation > 0.0f
                         ? Math::Lerp(body.Rotation(), targetRotation, std::min(dt * lerpRotation, 1.0f))
                         : targetRotation);
    body.SetLocalScale(lerpScale > 0.0f ? Math::Lerp(body.LocalScale().x, targetScale, dt * lerpScale) : targetScale);
    UpdateLocalMotion(dt);
    if (drone) {
        drone->SetLocalPosition(Math::Lerp(drone->LocalPosition(), targetLocalPosition, dt * lerpLocalPosition));
        drone->SetLocalRotation(
            Math::Lerp(drone->LocalRotation(), targetLocalRotation, std::min(dt * lerpLocalRotation, 1.0f)));
        drone->SetLocalScale(Math::Lerp(drone->LocalScale().x, targetLocalScale, dt * lerpLocalScale));
    }
    // Comes after the body and model have moved, so that anchors carried by them are read where
    // they are in this frame.
    UpdateLegs(dt);
    prevCamEuler = gameCamera->GetTransform().EulerAngles();
    // Stored last, because UpdateLocalMotion needs the previous frame's heading to measure the
    // turn.
    prevHeading = vessaTarget->heading;
}

static Vector3 Flattened(const Vector3& vector) {
    constexpr float tiny = 0.00001f;
    const Vector3 flat(vector.x, 0.0f, vector.z);
    const float length = glm::length(flat);
    // Zero stands for a vector with no usable horizontal direction; the caller takes it as no
    // turn.
    return length > tiny ? flat / length : Math::zero;
}

void SkipDrone::UpdateLocalMotion(float dt) {
    (void)dt;
    const float t = Engine::Time::Now();
    // Both settle on their targets once the game has run a second.
    bobbingScale = Math::Lerp(bobbingScale, targetBobbingScale, t);
    swayScale = Math::Lerp(swayScale, targetSwayScale, t);
    // The lean grows with speed up to 40 degrees: with a velocityFactor of 2, a speed of 10 gives
    // 20 degrees.
    const float tilt = Math::Clamp(vessaTarget->velocityMagnitude * velocityFactor, 0.0f, 40.0f);
    const Vector3 from = Flattened(prevHeading);
    const Vector3 to = Flattened(vessaTarget->heading);
    // From level, a turn of 30 degrees in one frame rolls it by -0.333 * 30 * 0.97, about -9.7
    // degrees.
    const float turn = from == Math::zero || to == Math::zero ? 0.0f : Math::SignedAngle(from, to, Math::up);
    // It rolls into the ball's turns and comes back level by 3 % a frame.
    accelerationRL = Math::Clamp(accelerationRL - 0.333f * turn, -20.0f, 20.0f) * 0.97f;
    targetLocalRotation = Math::Euler(targetLocalEulerOffset.x + tilt, 0.0f, accelerationRL);
    targetLocalScale = 1.0f;
    lerpLocalPosition = lerpLocalRotation = lerpLocalScale = 6.0f;
    // The sideways shift is limited by swayScale: at 0.3, a roll of 1.5 degrees either way already
    // reaches the limit.
    targetLocalPosition = {Math::Clamp(-0.2f * accelerationRL, -swayScale, swayScale), std::sin(t) * bobbingScale,
                           0.0f};
}

void SkipDrone::UpdateLegs(float dt) {
    if (dummySphere) {
        Engine::Transform& dummy = dummySphere->GetTransform();
        // While connected, the dummy sphere sits on the ball, so its anchors give the legs their
        // grips there. Once let go, it eases back to half a unit below its parent.
        if (sphereConnected) {
            dummy.SetPosition(vessaTarget->position);
        } else {
            dummy.SetLocalPosition(Math::Lerp(dummy.LocalPosition(), Vector3(0.0f, -0.5f, 0.0f), dt * 1.666f));
        }
    }
    const std::array<Engine::Ref<Engine::Transform>, 4> grips =
        sphereConnected && dummySphere ? std::array{dummySphere->legAnchor1, dummySphere->legAnchor2,
                                                    dummySphere->legAnchor3, dummySphere->legAnchor4}
                                       : legDefaultAnchors;
    for (size_t i = 0; i < legs.size(); ++i) {
        // Without a grip the leg keeps the last position stored for it.
        if (grips[i]) legAnchors[i] = grips[i]->Position();
        if (legs[i]) legs[i]->SetLegAnchor(legAnchors[i]);
    }
}

Engine::Ref<SkipDrone> GetSkipDrone() {
    // A reference to the run's own slot, so the assignment below is what later calls find.
    Engine::Ref<SkipDrone>& drone = Engine::PerRun<Engine::Ref<SkipDrone>>();
    if (!drone) {
        Engine::SceneObject& object = Engine::Instantiate("Prefabs/SkipDrone");
        object.SetName("Skip Drone");
        drone = object.GetComponent<SkipDrone>();
        object.SetActive(false);
    }
    return drone;
}

void ReleaseSkipDrone() {
    // Reads the slot directly, since GetSkipDrone would create a drone just to switch it off.
    if (const Engine::Ref<SkipDrone> drone = Engine::PerRun<Engine::Ref<SkipDrone>>()) drone->Object().SetActive(false);
}

}  // namespace Vessa
