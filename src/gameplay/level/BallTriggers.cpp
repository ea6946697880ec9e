/*
 * Filters physics contacts down to balls, told by their collision layer, and passes them on as
 * static events. Listeners therefore hear from every trigger of a class at once; the generic one
 * hands itself over so that they can tell which was touched, while the hint's events carry
 * nothing.
 */
#include "gameplay/level/BallTriggers.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/game/Layers.h"

namespace Vessa {
namespace {

// Puts the trigger and its collider on one new object and keeps the collider in theCollider, so
// that the creator can reach it.
template <class Shape>
GenericVessaSphereTrigger& CreateTrigger(std::string name) {
    Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name));
    auto& trigger = object.AddComponent<GenericVessaSphereTrigger>();
    trigger.theCollider = object.AddComponent<Shape>([](Shape& shape) { shape.SetIsTrigger(true); });
    return trigger;
}

}  // namespace

bool IsBall(const Engine::Collider& collider) {
    return collider.Object().Layer() == Layers::VessaSphere;
}

GenericVessaSphereTrigger& GenericVessaSphereTrigger::CreateBox(std::string name) {
    return CreateTrigger<Engine::BoxCollider>(std::move(name));
}

GenericVessaSphereTrigger& GenericVessaSphereTrigger::CreateSphere(std::string name) {
    return CreateTrigger<Engine::SphereCollider>(std::move(name));
}

void GenericVessaSphereTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (IsBall(other)) OnGenericVessaSphereTriggerEnter(*this);
}

void GenericVessaSphereTrigger::OnTriggerExit(Engine::Collider& other) {
    if (IsBall(other)) OnGenericVessaSphereTriggerExit(*this);
}

}  // namespace Vessa

REGISTER_COMPONENT(TutorialHintTrigger);

void TutorialHintTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (Vessa::IsBall(other)) OnTutorialHintTriggerEnter();
}

void TutorialHintTrigger::OnTriggerExit(Engine::Collider& other) {
    if (Vessa::IsBall(other)) OnTutorialHintTriggerExit();
}
