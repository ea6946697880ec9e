/*
 * Runs the end platform of a level: its materials, trigger, two-sided barrier, pins and finish
 * camera are switched together through SetActivated. A level reset activates the platform and
 * racks the pins; deactivation racks them too and ends the camera flight. Init records the
 * authored poses of pins and camera, and racking and the flight return to them.
 */
#include "gameplay/level/ends/FinishPlatform.h"

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/level/ends/BowlingPin.h"

namespace Vessa {
namespace {

constexpr float finishPointHeight = 0.75f;  // m
constexpr float barrierDelay = 0.3f;        // s
constexpr float barrierSeconds = 0.7f;
constexpr float barrierSwing = 90.0f;  // °
constexpr float cameraSeconds = 3.0f;
constexpr int leftLockSlot = 2;
constexpr int rightLockSlot = 1;

}  // namespace

REGISTER_COMPONENT(FinishPlatform);

void FinishPlatform::Look::Describe(Engine::Fields& fields) {
    fields("barrierLock", barrierLock)("led", led)("margin", margin)("marginTile", marginTile)("middleTile",
                                                                                               middleTile);
}

void FinishPlatform::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("bobyMiddle", bobyMiddle)("bobyEndLeft", bobyEndLeft)("bobyEndRight",
                                                                                                     bobyEndRight);
    fields("barrierLeft", rendBarrierLeft)("barrierRight", rendBarrierRight)("bowlingPinsParent", bowlingPinsParent);
    fields("finishCamera", finishCamera)("lookOn", lookOn)("lookOff", lookOff);
}

// Runs once, from whichever caller comes first; a second pass would list the pins twice and take
// moved poses for the authored ones. The children of the pins' parent must each carry a
// BowlingPin, as RackPins uses the reference without a check.
void FinishPlatform::Init() {
    if (std::exchange(initialized, true)) return;
    for (const Engine::Transform* child : bowlingPinsParent->Children()) {
        bowlingPins.push_back(
            {child->Object().GetComponent<BowlingPin>(), {child->LocalPosition(), child->LocalRotation()}});
    }
    finishCameraPose = {finishCamera->LocalPosition(), finishCamera->LocalRotation()};
}

void FinishPlatform::OnLevelReset() {
    SetActivated(true);
    RackPins();
}

void FinishPlatform::RackPins() {
    for (const auto& [pin, pose] : bowlingPins) pin->StandAt(pose);
}

// Init comes first because RackPins needs its list. The barrier is then shut at once in either
// state, after a running swing has been stopped. On activation it begins to open after 0.3 s and
// is fully open at 0.3 + 0.7 = 1.0 s.
void FinishPlatform::SetActivated(bool state) {
    Init();
    isActivated = state;
    triggerCollider->SetEnabled(state);
    Wear(state ? lookOn : lookOff);
    tweenBarrier.Kill();
    SetBarrier(0.0f);
    if (state) {
        tweenBarrier.Start(*this).Delay(barrierDelay);
        tweenBarrier.Progress(barrierSeconds, Engine::Ease::OutSine, [this](float openness) { SetBarrier(openness); });
    } else {
        RackPins();
        StopFinishCamera();
    }
}

void FinishPlatform::Wear(const Look& look) {
    bobyMiddle->GetComponent<Engine::Renderer>()->SetSharedMaterials({look.middleTile, look.led});
    for (const auto& end : {bobyEndLeft, bobyEndRight}) {
        end->GetComponent<Engine::Renderer>()->SetSharedMaterials({look.margin, look.marginTile, look.led});
    }
    rendBarrierLeft->SetSharedMaterial(look.barrierLock, leftLockSlot);
    rendBarrierRight->SetSharedMaterial(look.barrierLock, rightLockSlot);
}

void FinishPlatform::SetBarrier(float openness) {
    // The left half is turned round by 180° and swings with the opposite sign, so that the halves
    // mirror each other: at 0.5 their angles are -45° and 45°.
    rendBarrierLeft->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, -barrierSwing * openness});
    rendBarrierRight->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, barrierSwing * openness});
}

OrientedPoint FinishPlatform::GetFinishPoint() const {
    // The height is measured along the middle piece's own up axis, so a tilted platform tilts the
    // point with it.
    const OrientedPoint middle(bobyMiddle->GetTransform());
    return {middle.TransformPoint(Math::up * finishPointHeight), middle.rotation};
}

void FinishPlatform::StartFinishCamera(const Engine::Camera& gameCamera) {
    // Init has to record the camera's authored pose before the next steps overwrite it, as that
    // pose is where the flight ends.
    Init();
    finishCamera->Object().SetActive(true);
    finishCamera->SetPositionAndRotation(gameCamera.GetTransform().Position(), gameCamera.GetTransform().Rotation());
    tweenFinishCamera.Start(*this).Move(finishCamera, finishCameraPose.position, cameraSeconds,
                                        Engine::Ease::InOutQuad);
    tweenFinishCamera.Join().Rotate(finishCamera, finishCameraPose.rotation, cameraSeconds, Engine::Ease::InOutQuad);
}

void FinishPlatform::StopFinishCamera() {
    tweenFinishCamera.Kill();
    finishCamera->Object().SetActive(false);
}

}  // namespace Vessa

Engine::Ref<Engine::SceneObject> ResourceHandler::LoadLevelFinish() {
    return Engine::Instantiate("Prefabs/_Level/LevelFinishPlatform");
}
