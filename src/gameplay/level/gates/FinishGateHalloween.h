#pragma once

#include "gameplay/level/gates/FinishGate.h"

namespace Vessa {

/// A gate whose barrier is a pair of doors.
class FinishGateHalloween final : public FinishGate {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void PoseBarrier(float openness) override;

    Engine::Ref<Engine::Transform> gate1, gate2;
};

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::FinishGate> CreateFinishGateHalloween();

}  // namespace ResourceHandler
