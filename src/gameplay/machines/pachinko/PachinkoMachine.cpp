/*
 * Remembers how the board sits in its holder and puts it back there when asked. Init takes the
 * board's pose, both from Awake and from the level's init. SetCollected(false) shows the holder
 * again and restores the board, while Update keeps turning the container for as long as it is not
 * collected and has something to look at.
 */
#include "gameplay/machines/pachinko/PachinkoMachine.h"

#include "engine/physics/Collider.h"
#include "foundation/game/Layers.h"
#include "foundation/util/Utils.h"
#include "gameplay/machines/pachinko/PachinkoBehaviour.h"

namespace Vessa {

REGISTER_COMPONENT(PachinkoMachine);

void PachinkoMachine::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("container", container)("pachinko", pachinko);
}

void PachinkoMachine::Awake() {
    LevelPart::Awake();
    Init();
}

void PachinkoMachine::Init() {
    if (!pachinko) return;
    // A second call overwrites the pose with the current one, so the board has to be in its holder
    // whenever this runs.
    const Engine::Transform& board = pachinko->GetTransform();
    initPosition = board.LocalPosition();
    initRotation = board.LocalRotation();
    initScale = board.LocalScale();
    initialized = true;
}

void PachinkoMachine::EnablePhysics(bool state) {
    if (triggerCollider) triggerCollider->SetEnabled(state);
}

void PachinkoMachine::SetCollected(bool state) {
    isCollected = state;
    if (triggerCollider) triggerCollider->SetEnabled(!state);
    Object().SetActive(!state);
    if (!state) ResetSlotsLocation();
}

void PachinkoMachine::ResetSlotsLocation() {
    if (!pachinko || !container) return;
    Engine::Transform& board = pachinko->GetTransform();
    // The parent comes first, since the local pose set below is measured from it.
    board.SetParent(container, false);
    if (initialized) {
        board.SetLocalPosition(initPosition);
        board.SetLocalRotation(initRotation);
        board.SetLocalScale(initScale);
    }
    TelvaneX::Utils::SetLayerWithChildren(board, Layers::Default);
}

void PachinkoMachine::Update() {
    if (isCollected || !lookAt || !container) return;
    TelvaneX::Utils::FaceAboutVertical(*container, lookAt->Position());
}

}  // namespace Vessa
