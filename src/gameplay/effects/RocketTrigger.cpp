/*
 * When a collider enters, it switches its own object off, takes a rocket from the pool and
 * launches it from the trigger's pose into the camera's space. The pool and the camera are looked
 * up by a routine half a second after the start; a touch before then spends the trigger without a
 * rocket.
 */
#include "gameplay/effects/RocketTrigger.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "gameplay/effects/RocketController.h"
#include "gameplay/effects/RocketPool.h"

namespace Vessa {

using namespace Engine;

REGISTER_COMPONENT(RocketTrigger);

void RocketTrigger::Start() {
    StartRoutine(FindPoolAndCamera());
}

Routine RocketTrigger::FindPoolAndCamera() {
    constexpr float sceneSettleSeconds = 0.5f;
    co_await Seconds(sceneSettleSeconds);
    if (const auto object = Scene::Find("Rocket Pool")) rocketPool = object->GetComponent<RocketPool>();
    if (const auto camera = Camera::Main()) ballCamera = camera->GetTransform();
}

void RocketTrigger::OnTriggerEnter(Collider& /*other*/) {
    Object().SetActive(false);
    if (!rocketPool) return;

    const Ref<SceneObject> rocket = rocketPool->GetRocket();
    rocket->SetActive(true);
    rocket->SetName("RF_" + Name());
    Transform& muzzle = GetTransform();
    // This turns the trigger's own transform, not a copy, so the pose passed on below already
    // includes the quarter turn about x.
    muzzle.Rotate({-90, 0, 0});
    rocket->GetComponent<RocketController>()->FireUpFromPositionInParentSpace(muzzle.Position(), muzzle.Rotation(),
                                                                              ballCamera);
}

}  // namespace Vessa
