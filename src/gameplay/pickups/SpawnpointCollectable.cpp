/*
 * Places a reward on a spawnpoint, turns it while it waits and plays its flight to a point of the
 * screen. For the flight the item leaves this object and becomes a child of the transition camera,
 * so the object itself can be hidden at once while the item stays visible. When the flight ends,
 * or this object is destroyed during it, PutItemBack returns the item to its owner and switches
 * the camera off. The caller's callback runs last.
 */
#include "gameplay/pickups/SpawnpointCollectable.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/util/Utils.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"

namespace Vessa {

REGISTER_COMPONENT(SpawnpointCollectable);

void SpawnpointCollectable::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("collectableType", collectableType)("triggerCollider", triggerCollider)("item", item);
    fields("sphereView", sphereView)("rotateSpeed", rotateSpeed)("isRotating", isRotating);
    fields("isCollected", isCollected)("camTransition", camTransition)("screenPos", screenPos);
}

void SpawnpointCollectable::InitForSpawnpoint(Spawnpoint& spawnpoint) {
    Engine::Transform& transform = GetTransform();
    transform.SetParent(&spawnpoint.GetTransform(), false);
    transform.SetLocalPosition(Math::zero);
    transform.SetLocalRotation(Math::identity);
    transform.SetLocalScale(1.0f);
    Object().SetName(fmt::format("[SPCollectable] {}", spawnpoint.spawnpointNumber));
    SetLevel(spawnpoint.level.Get());
}

void SpawnpointCollectable::Update() {
    if (!isRotating || !item) return;
    // Scaled by the frame time: 90 degrees a second over a 0.02 s frame turns the item by 1.8
    // degrees.
    item->GetTransform().Rotate({0.0f, 0.0f, rotateSpeed * Engine::Time::DeltaTime()});
}

void SpawnpointCollectable::SetCollected(bool state) {
    isCollected = state;
    isRotating = !state;
    OnLevelEnablePhysics(!state);
    Object().SetActive(!state);
}

void SpawnpointCollectable::OnLevelEnablePhysics(bool state) {
    if (triggerCollider) triggerCollider->SetEnabled(state);
}

void SpawnpointCollectable::StartCollectAnimation(std::function<void()> onFinished) {
    OnCollecFinished = std::move(onFinished);
    // With no camera or no item there is no flight, and the callback runs before this method
    // returns. Callers must be ready for that.
    if (!camTransition || !item) {
        SetCollected(true);
        if (OnCollecFinished) OnCollecFinished();
        return;
    }
    camTransition->SetEnabled(true);
    Engine::Transform& shown = item->GetTransform();
    // The item takes the camera's own layer for the flight; PutItemBack gives it this object's
    // layer again.
    TelvaneX::Utils::SetLayerWithChildren(shown, camTransition->Object().Layer());
    // The world pose is kept, so the item does not jump. The start values below must be read after
    // this step, because they are local to the camera.
    shown.SetParent(&camTransition->GetTransform(), true);
    startPos = shown.LocalPosition();
    startRot = shown.LocalRotation();
    startScale = shown.LocalScale();
    const Engine::Ray ray = camTransition->ScreenPointToRay({screenPos.x, screenPos.y});
    // The end lies 10 m along the ray through the screen point, converted to the camera's space,
    // so it keeps its place on the screen even if the camera moves during the flight.
    finalPos = camTransition->GetTransform().InverseTransformPoint(ray.PointAt(flightDistance));
    finalRot = Math::Euler(-90.0f, 0.0f, 0.0f);
    finalScale = Vector3(flightScale);
    const Engine::Ref<Engine::Transform> itemRef = &shown;
    animation.Start(*this)
        .Progress(flightSeconds, Engine::Ease::InSine,
                  [this, itemRef](float v) {
                      // The item can be gone before the flight ends, so the reference is tested at
                      // each step.
                      if (!itemRef) return;
                      itemRef->SetLocalPosition(Math::Lerp(startPos, finalPos, v));
                      itemRef->SetLocalScale(Math::Lerp(startScale, finalScale, v));
                      itemRef->SetLocalRotation(Math::Slerp(startRot, finalRot, v));
                  })
        .Call([this] {
            // Goes before the callback, so that the callback finds the item back under this object
            // and the camera off.
            PutItemBack();
            if (OnCollecFinished) OnCollecFinished();
        });
    // Hidden from the course at once; the item flies on, under the camera.
    SetCollected(true);
}

void SpawnpointCollectable::PutItemBack() {
    if (camTransition) camTransition->SetEnabled(false);
    if (!item) return;
    Engine::Transform& shown = item->GetTransform();
    TelvaneX::Utils::SetLayerWithChildren(shown, Object().Layer());
    shown.SetParent(&GetTransform(), true);
}

void SpawnpointCollectable::OnDestroy() {
    // An item still in flight hangs under the camera and would be left there when this object
    // goes, so it is fetched back first.
    if (animation.IsActive()) {
        animation.Kill();
        PutItemBack();
    }
    LevelPart::OnDestroy();
}

}  // namespace Vessa

namespace ResourceHandler {

// The template's path ends in the enumerator's name, so renaming an enumerator means renaming its
// prefab too.
Engine::Ref<Vessa::SpawnpointCollectable> LoadSpawnpointCollectable(Vessa::LivesRewardType type) {
    const auto pickup =
        TryLoadComponent<Vessa::SpawnpointCollectable>("Prefabs/_Level/SpawnpointCollectable" + Engine::EnumName(type));
    if (!pickup) Engine::Log::Error("SpawnpointCollectable NOT FOUND in Resources/Prefabs/_Level/   !!!!");
    return pickup;
}

}  // namespace ResourceHandler
