#pragma once

#include "gameplay/ball/actuators/PhysicalSphereJetpackActuator.h"

namespace Vessa {

/// The jetpack of a power bomb: it fires more readily, never refills, and hands the ball back to the normal mode once
/// its charge is spent.
class PhysicalSphereJetpackPowerupActuator final : public PhysicalSphereJetpackActuator {
protected:
    void HandleDragInput(Shared::PhysicalSphereProperties& physicalProperties) override;
};

}  // namespace Vessa
