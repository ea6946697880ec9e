/*
 * Registers the trigger component and describes its collider; explosiveLevelPart is left out, as
 * ExplosiveMine sets it in OnLevelInit.
 */
#include "gameplay/obstacles/hazards/ExplosiveTrigger.h"

#include "engine/physics/Collider.h"

REGISTER_COMPONENT(ExplosiveTrigger);

void ExplosiveTrigger::Describe(Engine::Fields& fields) {
    fields("triggerCollider", triggerCollider);
}
