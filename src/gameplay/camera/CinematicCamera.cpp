#include "gameplay/camera/CinematicCamera.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/camera/CameraOperator.h"

REGISTER_COMPONENT(CinematicCamera);
REGISTER_COMPONENT(CinematicCameraTrigger);

void CinematicCamera::Describe(Engine::Fields& fields) {
    fields("moveDuration", moveDuration)("moveEase", moveEase)("rotateDuration", rotateDuration)("rotateEase",
                                                                                                 rotateEase);
    fields("theCollider", theCollider)("theCamera", theCamera);
}

void CinematicCamera::Start() {
    if (!theCollider) theCollider = Object().GetComponentInChildren<Engine::Collider>();
    if (!theCamera) theCamera = Object().GetComponentInChildren<Engine::Camera>();

    if (const auto renderer = theCollider->GetComponent<Engine::Renderer>()) renderer->SetEnabled(false);
    theCollider->Object().GetOrAddComponent<CinematicCameraTrigger>().TriggerEnter = {*this,
                                                                                      &CinematicCamera::OnEntered};

    theCamera->SetEnabled(false);
    camPosition = theCamera->GetTransform().Position();
    camRotation = theCamera->GetTransform().Rotation();
}

void CinematicCamera::OnEntered(Engine::Collider& other) {
    const auto rig = Vessa::CameraOperator::Instance();
    if (other.Object().Layer() != Vessa::Layers::VessaSphere || !rig) return;

    const Engine::Camera& gameCamera = *rig->theCamera;
    theCamera->CopyFrom(gameCamera);
    // Drawn just after the game camera, it is the one that is seen.
    theCamera->depth = gameCamera.depth + 1;
    theCamera->SetEnabled(true);

    Engine::Transform& shot = theCamera->GetTransform();
    shot.SetPositionAndRotation(gameCamera.GetTransform().Position(), gameCamera.GetTransform().Rotation());
    glide.Start(*this)
        .MoveInWorld(shot, camPosition, moveDuration, moveEase)
        .Join()
        .RotateInWorld(shot, camRotation, rotateDuration, rotateEase);
}
