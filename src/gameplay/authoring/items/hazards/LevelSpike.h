#pragma once

// A spike set into the road that thrusts up and sinks back on its timing; its template's level object holds the
// `Spike`, which the item sizes and dresses as it will be played.

#include "gameplay/authoring/PointItem.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Vessa {

class Spike;

class LevelSpike final : public PointItem {
public:
    LevelSpike() : PointItem({.label = "Spike", .model = "Prefabs/_Level/Spike"}) {}

    void Describe(Engine::Fields& fields) override;

    float spikeWidth = 1.0f;   // m across
    float spikeHeight = 1.0f;  // m that it thrusts up
    bool haveRigidbody = false;
    bool useCylinderCollider = false;
    /// The timing of its thrust, which the spike's movement takes over.
    MovingSchedule spike;

private:
    void RefreshShape() override;
    void Bake() override;
};

/// What the spike items share: the shape and look of a spike as its fields make it, and its timing.
namespace SpikeItems {
void Shape(Spike& part, float width, float height, bool haveRigidbody, bool useCylinderCollider);
/// The look of a spike being edited is the placed spike's, whichever kind it is.
void Dress(Spike& part, const LevelTheme& theme);
void SetupSpikeMovement(Spike& part, const MovingSchedule& timing);
/// Its colliders wait for the level to turn on its physics.
void DisableColliders(Spike& part);
}  // namespace SpikeItems

}  // namespace Vessa
