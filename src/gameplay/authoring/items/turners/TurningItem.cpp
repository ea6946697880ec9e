/*
 * Turns the shared amplitude and schedule into a preview pose while editing and into a kinematic
 * part at the bake. Both work on the object that the derived item passes in, turning it about its
 * own y axis.
 */
#include "gameplay/authoring/items/turners/TurningItem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/obstacles/turners/TurningObject.h"

namespace Vessa {

float TurningItem::PreviewAngle() const {
    // The start is kept within the sweep, which runs from +`rotationAngle` at 0 to
    // -`rotationAngle` at 1. With an angle of 15, a start of 0.25 shows 15 - 30 * 0.25 = 7.5
    // degrees. `startBackwards` changes the direction only, not this pose.
    const float share = Math::Clamp(schedule.startT, 0.0f, 1.0f);
    return rotationAngle - 2.0f * rotationAngle * share;
}

void TurningItem::DescribeTurning(Engine::Fields& fields) {
    fields("rotationAngle", rotationAngle)("startBackwards", startBackwards);
    schedule.Describe(fields);
}

void TurningItem::PlaceTurning(Engine::SceneObject& object) const {
    auto& transform = object.GetTransform();
    transform.SetLocalPosition(Math::zero);
    transform.SetLocalEulerAngles({0.0f, PreviewAngle(), 0.0f});
    transform.SetLocalScale(Math::one);
}

void TurningItem::BakeTurning(Engine::SceneObject& object, TurningObject& part,
                              const std::vector<Engine::Ref<Engine::Collider>>& colliders) {
    // The part turns from the unturned pose.
    object.GetTransform().SetLocalRotation(Math::identity);
    HandOver(object);
    part.SetLevel(&GetLevel());
    auto& body = object.GetOrAddComponent<Engine::Rigidbody>();
    body.SetKinematic(true);
    part.rigidbody = body;
    part.rotationAngle = rotationAngle;
    part.schedule = schedule;
    // Has to follow the copy of the schedule, which would overwrite it.
    part.schedule.startDirection = startBackwards ? -1 : 1;
    part.colliders = colliders;
    for (const auto& collider : colliders) collider->SetEnabled(false);
}

}  // namespace Vessa
