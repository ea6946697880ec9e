/*
 * Sets a padlock on a gate's pose, then checks on every update that the gate still exists and has
 * a level, and otherwise destroys the lock's object.
 */
#include "gameplay/level/gates/FinishGateLock.h"

#include "engine/assets/Template.h"
#include "gameplay/level/gates/FinishGate.h"

namespace Vessa {

REGISTER_COMPONENT(FinishGateLock);

void FinishGateLock::SetFinishGate(FinishGate& gate) {
    finishGate = gate;
    // The pose is taken once; a gate that moves later leaves the lock behind.
    GetTransform().SetPositionAndRotation(gate.GetTransform().Position(), gate.GetTransform().Rotation());
}

void FinishGateLock::Dismiss() {
    finishGate = nullptr;
    Engine::Destroy(Object());
}

int FinishGateLock::GetLevelID() const {
    // Level 0 is valid, so -1 stands for no gate.
    return finishGate ? finishGate->levelID : -1;
}

void FinishGateLock::Update() {
    if (GetLevelID() < 0) Dismiss();
}

}  // namespace Vessa

Engine::Ref<Vessa::FinishGateLock> ResourceHandler::LoadFinishGateLock() {
    return Engine::Instantiate("Prefabs/_Level/FinishGateLock").GetComponent<Vessa::FinishGateLock>();
}
