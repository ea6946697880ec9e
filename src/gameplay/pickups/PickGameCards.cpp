/*
 * Keeps a stand of cards turned towards a target until it is taken, and switches it between
 * waiting and taken. SetCollected moves the flag, the trigger and the object's visibility
 * together, and restarts the idle sway when the stand is shown again.
 */
#include "gameplay/pickups/PickGameCards.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/util/Utils.h"

namespace Vessa {

REGISTER_COMPONENT(PickGameCards);

void PickGameCards::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("cardsContainer", cardsContainer)("cardsAnimator", cardsAnimator);
    fields("isCollected", isCollected)("lookAt", lookAt);
}

void PickGameCards::Update() {
    // With no target or no container the cards simply keep the facing they have.
    if (isCollected || !lookAt || !cardsContainer) return;
    TelvaneX::Utils::FaceAboutVertical(*cardsContainer, lookAt->Position());
}

void PickGameCards::SetCollected(bool state) {
    isCollected = state;
    EnablePhysics(!state);
    Object().SetActive(!state);
    if (!state) PlayIdle();
}

void PickGameCards::EnablePhysics(bool state) {
    if (triggerCollider) triggerCollider->SetEnabled(state);
}

void PickGameCards::PlayIdle() {
    // An animator left unset is allowed; the stand then waits without swaying.
    if (cardsAnimator) cardsAnimator->SetBool("playIdle", true);
}

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::PickGameCards> LoadPickGameCards() {
    return LoadComponent<Vessa::PickGameCards>("Prefabs/_Level/PickGameCards", "PickGameCards");
}

}  // namespace ResourceHandler
