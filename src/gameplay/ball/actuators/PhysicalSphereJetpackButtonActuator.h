#pragma once

#include "gameplay/ball/actuators/PhysicalSphereActuator.h"

namespace Vessa {

/// Steering, and a lift for as long as a switch of the developers' menu is on and the charge lasts.
class PhysicalSphereJetpackButtonActuator final : public PhysicalSphereActuator {
protected:
    void HandleDragInput(Shared::PhysicalSphereProperties& physicalProperties) override;
};

}  // namespace Vessa
