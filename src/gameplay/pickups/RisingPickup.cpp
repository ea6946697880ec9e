/*
 * Gives keys and stars their shared cycle: collected, they rise and disappear; on a level reset
 * they return to their rest pose with the trigger on. The rest pose is recorded once, on first
 * need, and both paths go through it.
 */
#include "gameplay/pickups/RisingPickup.h"

#include "engine/physics/Collider.h"

namespace Vessa {

constexpr float riseHeight = 10.0f;  // m
constexpr float riseSeconds = 0.2f;

void RisingPickup::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("uniqueID", uniqueID)("difficulty", difficulty)("triggerCollider", triggerCollider)("model", model);
}

const OrientedPoint& RisingPickup::Rest() {
    if (!rest) rest.emplace(model->LocalPosition(), model->LocalRotation());
    return *rest;
}

void RisingPickup::Collect(bool instant) {
    // Records the pose before the model moves. Without this, the first reset after a rise would
    // take a point up to 10 m too high as the rest pose.
    Rest();
    isCollected = true;
    triggerCollider->SetEnabled(false);
    if (instant) return model->Object().SetActive(false);
    rise.Start(*this).MoveInWorld(model, model->Position() + Math::up * riseHeight, riseSeconds, Engine::Ease::InSine);
    rise.OnComplete([this] { model->Object().SetActive(false); });
}

void RisingPickup::OnLevelReset() {
    const OrientedPoint& pose = Rest();
    // Killed before the model is shown, or the rise would go on moving it and hide it at the end.
    rise.Kill();
    model->Object().SetActive(true);
    model->SetLocalPosition(pose.position);
    model->SetLocalRotation(pose.rotation);
    triggerCollider->SetEnabled(true);
    isCollected = false;
}

void RisingPickup::OnLevelEnablePhysics(bool state) {
    // As a coin does: one already taken is not offered again until the reset.
    triggerCollider->SetEnabled(state && !isCollected);
}

}  // namespace Vessa
