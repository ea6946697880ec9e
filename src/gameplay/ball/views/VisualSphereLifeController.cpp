/*
 * Swings the spare balls of the lives display and flies a collected one to its slot. For the
 * flight, SetDetails must have given the cameras and the screen point, and SetView the view; the
 * ball then hangs under the transition camera until SetCollected moves it under the final one. The
 * second controller swings a single ball under a given parent by the same curve, and hops it
 * whenever it is enabled. Both swings are worked out from the clock alone, so they keep no angle
 * between frames.
 */
#include "gameplay/ball/views/VisualSphereLifeController.h"

#include <cmath>

#include "engine/animation/Ease.h"
#include "engine/render/Camera.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "gameplay/ball/views/VisualSphereView.h"

namespace Vessa {
namespace {

constexpr float slotLag = 30.0f;  // degrees of the cycle between neighbouring slots
constexpr float flightSeconds = 0.666f;
/// How far before the cameras the spare balls fly and rest.
constexpr float cameraDistance = 10.0f;  // m
constexpr Vector3 flightEndScale{0.4f, 0.4f, 0.4f};
constexpr Vector3 slotScale{0.19f, 0.19f, 0.19f};

}  // namespace

REGISTER_COMPONENT(VisualSphereLifeController);
REGISTER_COMPONENT(VisualSphereLifeRTController);

// Both ends face the same way, so the cycle repeats without a jump. The curve is slow at its ends
// and fast in the middle: a quarter of the way through, the angle is still about -174 degrees, and
// at half it is 0.
float VisualSphereLifeController::SwingAngle(float t) {
    return Engine::Eased(-180.0f, 180.0f, t, Engine::Ease::InOutQuint);
}

void VisualSphereLifeController::SetDetails(const Vector3& screenPosition, Engine::Ref<Engine::Camera> transitionCamera,
                                            Engine::Ref<Engine::Camera> finalCamera, int slot) {
    // Only stored here; the ball moves when StartCollectAnimation or SetCollected is called, and
    // those need both cameras between them.
    screenPos = screenPosition;
    camTransition = transitionCamera;
    camFinal = finalCamera;
    slotIndex = slot;
}

void VisualSphereLifeController::SetView(Engine::Ref<VisualSphereView> sphereView) {
    VisualSphereBaseController::SetView(sphereView);
    rotationOffsetY = view->GetRotationOffsetY();
}

void VisualSphereLifeController::Hide() {
    // Stopped first, so that the flight doesn't go on moving a hidden ball.
    StopAnimations();
    VisualSphereBaseController::Hide();
}

void VisualSphereLifeController::Update() {
    const float time = useUnscaledTime ? Engine::Time::UnscaledNow() : Engine::Time::Now();
    // At 120 degrees a second a cycle lasts 3 s, and each slot runs 0.25 s behind the one before.
    // Slot 2 at 1 s stands at 120 - 60 = 60 degrees, a sixth of its cycle.
    const float t = std::fmod(time * rotationSpeed - static_cast<float>(slotIndex) * slotLag, 360.0f) / 360.0f;
    GetTransform().SetLocalEulerAngles({0.0f, SwingAngle(t) + rotationOffsetY, 0.0f});
}

void VisualSphereLifeController::StartCollectAnimation(std::function<void()> onCollectFinished) {
    OnCollecFinished = std::move(onCollectFinished);
    // Held for the whole flight; released when the flight completes or the controller is disabled.
    transitionUse = CameraUse(camTransition);
    view->SetLayer(camTransition->Object().Layer());
    GetTransform().SetParent(&camTransition->GetTransform(), true);
    // Read after the change of parent, since the flight blends position and scale in the camera's
    // own space.
    startPos = GetTransform().LocalPosition();
    startScale = GetTransform().LocalScale();
    startRot = GetTransform().Rotation();
    finalPos = VisualSphereTurntableController::CameraLocalPoint(*camTransition, screenPos, cameraDistance);
    finalScale = flightEndScale;
    tweenCollect.Start(*this)
        .Value(0.0f, 1.0f, flightSeconds, Engine::Ease::InSine, [this](float value) { SetCollectProgress(value); })
        .OnComplete([this] {
            // The ball is in its slot before the callback runs, so the callback can count on its
            // final place.
            transitionUse.Release();
            SetCollected();
            if (OnCollecFinished) OnCollecFinished();
        });
}

void VisualSphereLifeController::SetCollectProgress(float value) {
    GetTransform().SetLocalPosition(Math::Lerp(startPos, finalPos, value));
    GetTransform().SetLocalScale(Math::Lerp(startScale, finalScale, value));
    GetTransform().SetRotation(Math::Lerp(startRot, Math::identity, value));
}

void VisualSphereLifeController::SetCollected() {
    view->SetLayer(camFinal->Object().Layer());
    GetTransform().SetParent(&camFinal->GetTransform(), true);
    // Worked out anew, because the same screen point can lie elsewhere in this camera's space. The
    // scale changes too, from the flight's 0.4 to the slot's 0.19.
    GetTransform().SetLocalPosition(
        VisualSphereTurntableController::CameraLocalPoint(*camFinal, screenPos, cameraDistance));
    GetTransform().SetLocalScale(slotScale);
    GetTransform().SetLocalRotation(Math::identity);
}

void VisualSphereLifeRTController::SetView(Engine::Ref<VisualSphereView> sphereView) {
    VisualSphereBaseController::SetView(sphereView);
    rotationOffsetY = view->GetRotationOffsetY();
}

void VisualSphereLifeRTController::SetDetails(Engine::Transform& parent) {
    view->SetLayer(parent.Object().Layer());
    GetTransform().SetParent(&parent, false);
    GetTransform().SetLocalPosition(Math::zero);
    GetTransform().SetLocalScale(1.0f);
    GetTransform().SetLocalRotation(Math::identity);
}

float VisualSphereLifeRTController::Swing() const {
    // Unscaled time keeps the swing going while game time is slowed. At 10.5 s the remainder is
    // 1.5 of 3 s, so the share is 0.5 and the ball stands at 0 degrees.
    const float t = std::fmod(Engine::Time::UnscaledNow(), swingSeconds) / swingSeconds;
    return VisualSphereLifeController::SwingAngle(t);
}

void VisualSphereLifeRTController::ShowSwing(float degrees) {
    GetTransform().SetLocalEulerAngles({0.0f, degrees + rotationOffsetY, 0.0f});
}

void VisualSphereLifeRTController::Update() {
    ShowSwing(Swing());
}

void VisualSphereLifeRTController::StartAni() {
    using Engine::Ease;
    Engine::Transform& ball = GetTransform();
    // Three hops, each lower than the last: 0.25 until 0.5 s, 0.15 until 0.9 s and 0.05 until 1.1
    // s. The swell to 1.4 belongs to the first hop. It ends at height 0 and scale 1, the pose
    // SetDetails gives.
    ani.Start(*this)
        .Scale(ball, 1.4f, 0.1f)
        .Join()
        .MoveY(ball, 0.25f, 0.1f)
        .At(0.1f)
        .Scale(ball, 1.0f, 0.4f)
        .At(0.1f)
        .MoveY(ball, 0.0f, 0.4f, Ease::InSine)
        .At(0.5f)
        .MoveY(ball, 0.15f, 0.2f, Ease::OutSine)
        .At(0.7f)
        .MoveY(ball, 0.0f, 0.2f, Ease::InSine)
        .At(0.9f)
        .MoveY(ball, 0.05f, 0.1f, Ease::OutSine)
        .At(1.0f)
        .MoveY(ball, 0.0f, 0.1f, Ease::InSine);
}

}  // namespace Vessa
