/*
 * Raises an event when a collider that IsBall accepts enters or leaves, and ignores the others.
 */
#include "gameplay/tutorials/TutorialZoneTrigger.h"

#include "gameplay/level/BallTriggers.h"

namespace Vessa {

REGISTER_COMPONENT(TutorialZoneTrigger);

void TutorialZoneTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (IsBall(other)) OnEnter();
}

void TutorialZoneTrigger::OnTriggerExit(Engine::Collider& other) {
    if (IsBall(other)) OnExit();
}

}  // namespace Vessa
