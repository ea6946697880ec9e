#pragma once

#include "gameplay/ball/actuators/PhysicalSphereActuator.h"

namespace Vessa {

/// Steering and nothing else: the mode of nearly every run.
class PhysicalSphereNormalActuator final : public PhysicalSphereActuator {
protected:
    void HandleDragInput(Shared::PhysicalSphereProperties& physicalProperties) override;
};

}  // namespace Vessa
