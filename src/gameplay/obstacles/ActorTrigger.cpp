/*
 * Filters trigger contacts by the layer of the collider's object and passes the attached body of
 * those accepted to the enter and stay hooks, which do nothing unless a subclass overrides them.
 */
#include "gameplay/obstacles/ActorTrigger.h"

#include "engine/physics/Collider.h"
#include "foundation/game/Layers.h"

namespace Vessa {

bool ActorTrigger::Accepts(const Engine::Collider& collider) {
    const int layer = collider.Object().Layer();
    return layer == Layers::VessaSphere || layer == Layers::Obstacle;
}

void ActorTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (Accepts(other)) OnActorEnter(other.AttachedRigidbody().Get());
}

void ActorTrigger::OnTriggerStay(Engine::Collider& other) {
    if (Accepts(other)) OnActorStay(other.AttachedRigidbody().Get());
}

}  // namespace Vessa
