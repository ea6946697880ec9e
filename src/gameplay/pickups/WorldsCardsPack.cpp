/*
 * Runs the collection of a card pack: from the road to the middle of the view, a short pause, then
 * into the worlds button. Collect hangs the pack's container under the camera, so that the whole
 * path is computed in camera space and follows the camera as it moves. The button is shown at the
 * start, counts the pack on arrival and is hidden a second later, when PutPackBack restores the
 * container and the object is switched off. Destruction takes the same way back, so the container
 * does not stay with the camera.
 */
#include "gameplay/pickups/WorldsCardsPack.h"

#include <cmath>

#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/environment/scenery/GameObjectRotator.h"
#include "ui/buttons/ButtonWorldsCollection.h"

namespace Vessa {

REGISTER_COMPONENT(WorldsCardsPack);

void WorldsCardsPack::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("packContainer", packContainer)("packRotator", packRotator);
    fields("isCollected", isCollected)("packContainerInitPos", packContainerInitPos)("startPos", startPos);
    fields("abovePos", abovePos)("collectRotateSpeed", collectRotateSpeed);
}

// A pack is made after its level's init, so it takes its rest pose when it is made too.
void WorldsCardsPack::Awake() {
    LevelPart::Awake();
    OnLevelInit();
}

void WorldsCardsPack::OnLevelInit() {
    // Once the pack is taken its container may hang under the camera, and a position read there
    // would spoil the rest pose, so it is left alone.
    if (packContainer && !isCollected) packContainerInitPos = packContainer->LocalPosition();
}

void WorldsCardsPack::OnDestroy() {
    // The sequence is stopped first, or a later step could move the container away from the place
    // it is given next.
    collectAni.Kill();
    PutPackBack();
    LevelPart::OnDestroy();
}

void WorldsCardsPack::EnablePhysics(bool state) {
    // A level that switches its physics on again does not reopen the trigger of a taken pack.
    if (triggerCollider) triggerCollider->SetEnabled(state && !isCollected);
}

void WorldsCardsPack::PutPackBack() {
    if (!packContainer) return;
    // The local pose is written in full below, so nothing of the flight's position, tilt or
    // shrinking remains.
    packContainer->SetParent(&GetTransform(), false);
    packContainer->SetLocalPosition(packContainerInitPos);
    packContainer->SetLocalRotation(Math::identity);
    packContainer->SetLocalScale(1.0f);
    if (packRotator) packRotator->SetEnabled(true);
}

Vector3 WorldsCardsPack::ButtonPoint() const {
    const Engine::Camera& camera = *targetCamera;
    // Turns shares of the screen into pixels, so the point suits any resolution: on a 1000 by 2000
    // screen it is (173, 484).
    const Vector2 screenPoint{buttonScreenPoint.x * static_cast<float>(Engine::Screen::Width()),
                              buttonScreenPoint.y * static_cast<float>(Engine::Screen::Height())};
    const Engine::Ray ray = camera.ScreenPointToRay(screenPoint);
    const Engine::Transform& frame = camera.GetTransform();
    const Vector3 origin = frame.InverseTransformPoint(ray.origin);
    const Vector3 direction = frame.InverseTransformDirection(ray.direction);
    // Where the ray meets the plane that faces the camera at the button's depth.
    if (std::abs(direction.z) < 1e-6f) return origin;
    // Scales the ray to reach the wanted depth. With origin z 0.3 and direction z 0.6 the factor
    // is (1.5 - 0.3) / 0.6 = 2, and the result lies at z 0.3 + 2 * 0.6 = 1.5.
    return origin + direction * ((buttonDepth - origin.z) / direction.z);
}

void WorldsCardsPack::Collect(Engine::Ref<Engine::Camera> camera, Engine::Ref<ButtonWorldsCollection> button) {
    targetCamera = camera;
    targetButtonWorlds = button;
    // Set before EnablePhysics, which reads it.
    isCollected = true;
    EnablePhysics(false);
    // The rotator would otherwise work against the rotation that the flight sets; PutPackBack
    // turns it on again.
    if (packRotator) packRotator->SetEnabled(false);
    collectAni.Kill();
    // Without a camera or a container the pack just disappears, and the button is neither shown
    // nor given a pack.
    if (!targetCamera || !packContainer) {
        Object().SetActive(false);
        return;
    }
    Engine::Transform& pack = *packContainer;
    // Keeps the world pose, so the flight starts where the pack is seen. The start values are read
    // afterwards because they must be in camera space.
    pack.SetParent(&targetCamera->GetTransform(), true);
    packStartPos = pack.LocalPosition();
    packStartRot = pack.LocalRotation();
    packStartScale = pack.LocalScale();
    packCenterPos = {0.0f, 1.0f, 3.0f};
    packCenterRot = Math::Euler(66.0f, 0.0f, 0.0f);
    packCenterScale = Vector3(0.666f);
    // Needs targetCamera, set above. The point is taken once, so a change of screen size during
    // the flight does not move it.
    packTargetPos = ButtonPoint();
    packTargetRot = {66.0f, 0.0f, 0.0f};
    packTargetScale = Vector3(0.02f);
    const Engine::Ref<Engine::Transform> packRef = &pack;
    collectAni.Start(*this)
        .Progress(toCentreSeconds, Engine::Ease::OutQuad,
                  [this, packRef](float v) {
                      if (!packRef) return;
                      v = Math::Clamp01(v);
                      packRef->SetLocalPosition(Math::Lerp(packStartPos, packCenterPos, v));
                      packRef->SetLocalScale(Math::Lerp(packStartScale, packCenterScale, v));
                      packRef->SetLocalRotation(Math::Slerp(packStartRot, packCenterRot, v));
                  })
        .Wait(pauseSeconds)
        .Progress(toButtonSeconds, Engine::Ease::InSine,
                  [this, packRef](float v) {
                      if (!packRef) return;
                      v = Math::Clamp01(v);
                      packRef->SetLocalPosition(Math::Lerp(packCenterPos, packTargetPos, v));
                      packRef->SetLocalScale(Math::Lerp(packCenterScale, packTargetScale, v));
                      // Euler angles read back in 0..360, so each turns the short way to its end.
                      packRef->SetLocalEulerAngles(Math::Lerp(Math::EulerAngles(packCenterRot), packTargetRot, v));
                  })
        .Call([this, packRef] {
            // Reached 0.36 + 0.24 + 0.6 = 1.2 s after the start. Only the container is hidden
            // here, as the sequence still has the button to put away.
            if (packRef) packRef->Object().SetActive(false);
            if (targetButtonWorlds) targetButtonWorlds->AddPack();
        })
        .Wait(buttonShownSeconds)
        .Call([this, packRef] {
            if (targetButtonWorlds) targetButtonWorlds->Hide(false);
            PutPackBack();
            // Undoes the hiding on arrival, so the pack is visible again whenever the whole
            // object, switched off next, is shown.
            if (packRef) packRef->Object().SetActive(true);
            Object().SetActive(false);
        });
    if (targetButtonWorlds) targetButtonWorlds->Show(false);
}

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::WorldsCardsPack> LoadWorldsCardsPack() {
    return LoadComponent<Vessa::WorldsCardsPack>("Prefabs/_Level/WorldsCardsPack", "WorldsCardsPack");
}

}  // namespace ResourceHandler
