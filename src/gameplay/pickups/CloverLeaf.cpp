/*
 * Turns a waiting leaf towards a target and, once it is taken, flies it across a camera's view
 * into a slot on the screen. Collect moves the leaf from the part to the camera and starts a tween
 * whose steps blend between start, centre and side poses kept in members. The tween's last step
 * goes through SetCollected, which hides the part and puts the leaf back under it, ready for the
 * next showing.
 */
#include "gameplay/pickups/CloverLeaf.h"

#include "engine/canvas/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/util/Utils.h"

namespace Vessa {

REGISTER_COMPONENT(CloverLeaf);

namespace {
// These three times add up to 0.7 s, the value of flightSeconds in the header, so a change to one
// has to be carried over there.
constexpr float toCentreSeconds = 0.3f;
constexpr float pauseSeconds = 0.1f;
constexpr float toSlotSeconds = 0.3f;
constexpr float slotDistance = 3.0f;  // m before the transition camera, where the leaf meets its slot
constexpr float slotTilt = 20.0f;     // degrees added to the slot's own angle
}  // namespace

void CloverLeaf::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("isCollected", isCollected)("particleSystem", particleSystem);
    fields("leafContainer", leafContainer)("leafRenderer", leafRenderer)("lookAt", lookAt);
    fields("centerPos", centerPos)("centerRot", centerRot)("sidePos", sidePos)("sideRot", sideRot);
    fields("sideScale", sideScale);
}

void CloverLeaf::Update() {
    // Facing stops as soon as the leaf is taken, or it would overwrite the rotation that the
    // flight sets.
    if (isCollected || !lookAt || !leafContainer) return;
    TelvaneX::Utils::FaceAboutVertical(leafContainer->GetTransform(), lookAt->Position());
}

void CloverLeaf::SetCollected(bool state) {
    isCollected = state;
    EnablePhysics(!state);
    Object().SetActive(!state);
    if (particleSystem) particleSystem->Object().SetActive(!state);
    PutLeafBack();
}

// Undoes what a flight changes: layer, parent, position, rotation and the scale, which ends at
// about a sixth. Without this the leaf would stay with the camera.
void CloverLeaf::PutLeafBack() {
    if (!leafContainer) return;
    Engine::Transform& leaf = leafContainer->GetTransform();
    TelvaneX::Utils::SetLayerWithChildren(leaf, Object().Layer());
    leaf.SetParent(&GetTransform(), false);
    leaf.SetLocalPosition(restPosition);
    leaf.SetLocalRotation(Math::identity);
    leaf.SetLocalScale(1.0f);
}

void CloverLeaf::EnablePhysics(bool state) {
    if (triggerCollider) triggerCollider->SetEnabled(state);
}

void CloverLeaf::Collect(Engine::Ref<Engine::Camera> camera, Engine::Ref<Engine::RectTransform> slot,
                         Engine::Ref<Engine::Camera> interfaceCamera) {
    parentCamera = camera;
    uiLeaf = slot;
    uiCamera = interfaceCamera;
    // Set at the start of the flight, not at its end, while the part itself stays active until the
    // leaf has arrived.
    isCollected = true;
    EnablePhysics(false);
    if (particleSystem) particleSystem->Object().SetActive(false);
    // With no camera or no leaf there is nothing to fly, so the part goes straight to its final
    // hidden state, before the camera use is taken.
    if (!parentCamera || !leafContainer) return SetCollected(true);
    cameraUse = CameraUse(parentCamera);
    Engine::Transform& leaf = leafContainer->GetTransform();
    TelvaneX::Utils::SetLayerWithChildren(leaf, parentCamera->Object().Layer());
    leaf.SetParent(&parentCamera->GetTransform(), true);
    // Read after the change of parent, so that the start pose is in the camera's space, like the
    // centre and side poses it is blended with.
    startPos = leaf.LocalPosition();
    startRot = leaf.LocalRotation();
    const Engine::Ref<Engine::Transform> leafRef = &leaf;
    collectAni.Start(*this)
        .Progress(toCentreSeconds, Engine::Ease::OutSine,
                  [this, leafRef](float v) {
                      if (!leafRef) return;
                      leafRef->SetLocalPosition(Math::Lerp(startPos, centerPos, v));
                      leafRef->SetLocalRotation(Math::Slerp(startRot, centerRot, v));
                  })
        .Wait(pauseSeconds)
        .Progress(toSlotSeconds, Engine::Ease::InSine,
                  [this, leafRef](float v) {
                      if (!leafRef) return;
                      UpdateSidePose();
                      leafRef->SetLocalPosition(Math::Lerp(centerPos, sidePos, v));
                      leafRef->SetLocalRotation(Math::Lerp(centerRot, sideRot, v));
                      // Halfway through the blend the scale is about 0.58, midway between 1 and
                      // 0.1666.
                      leafRef->SetLocalScale(Math::Lerp(Vector3(1.0f), sideScale, v));
                  })
        .Call([this] {
            cameraUse.Release();
            SetCollected(true);
        });
}

void CloverLeaf::UpdateSidePose() {
    // Without a slot or camera the last side pose stays in force.
    if (!uiLeaf || !parentCamera) return;
    // The slot may still be moving into place, so the end of the flight follows it.
    const Vector2 screenPoint = uiLeaf->ScreenPoint();
    const Engine::Ray ray = parentCamera->ScreenPointToRay(screenPoint);
    // The leaf is a child of the camera by now, so the world point on the ray has to be turned
    // into the camera's local space.
    sidePos = parentCamera->GetTransform().InverseTransformPoint(ray.PointAt(slotDistance));
    sideRot = Math::Euler(0.0f, 0.0f, uiLeaf->GetTransform().LocalEulerAngles().z + slotTilt);
}

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::CloverLeaf> LoadCloverLeaf() {
    return LoadComponent<Vessa::CloverLeaf>("Prefabs/_Level/CloverLeaf", "CloverLeaf");
}

}  // namespace ResourceHandler
