/*
 * Swings a pair of doors to show how far a finish gate is open. Openness is held to 0 to 1 first,
 * so input past either end can't overswing them.
 */
#include "gameplay/level/gates/FinishGateHalloween.h"

#include "engine/assets/Template.h"

namespace Vessa {

constexpr float doorSwing = 85.0f;  // °

REGISTER_COMPONENT(FinishGateHalloween);

void FinishGateHalloween::Describe(Engine::Fields& fields) {
    FinishGate::Describe(fields);
    fields("gate1", gate1)("gate2", gate2);
}

// At 0.5 the doors stand at 42.5° and -222.5°: they turn opposite ways from rest poses half a turn
// apart.
void FinishGateHalloween::PoseBarrier(float openness) {
    const float angle = doorSwing * Math::Clamp01(openness);
    gate1->SetLocalEulerAngles({0.0f, angle, 0.0f});
    gate2->SetLocalEulerAngles({0.0f, -180.0f - angle, 0.0f});
}

}  // namespace Vessa

Engine::Ref<Vessa::FinishGate> ResourceHandler::CreateFinishGateHalloween() {
    return Engine::Instantiate("Prefabs/_Level/FinishGateHalloween").GetComponent<Vessa::FinishGate>();
}
