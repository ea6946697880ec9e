#pragma once

// A spike that thrusts and sinks on one timing while its rim travels a path on another. Its template's level object
// holds the `MovingSpike`; the item sizes and dresses it, and lays its path out of chained segments.

#include "gameplay/authoring/BackbonePath.h"
#include "gameplay/authoring/LevelItem.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Vessa {

class MovingSpike;

class LevelMovingSpike final : public LevelItem {
public:
    LevelMovingSpike();

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return 1; }

    float spikeWidth = 1.0f;   // m across
    float spikeHeight = 1.0f;  // m that it thrusts up
    bool haveRigidbody = false;
    bool useCylinderCollider = false;
    /// The timing of its thrust.
    MovingSchedule spike;
    BackbonePath path;
    /// The timing of its travel.
    MovingSchedule item;

private:
    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int, Vector2) override { return OrientedPoint::zero; }

    MovingSpike* Part();
    /// The path's frames in the frame of the level that holds the item; the spike keeps the item's turn all along.
    std::vector<OrientedPoint> PathInLevel();
};

}  // namespace Vessa
