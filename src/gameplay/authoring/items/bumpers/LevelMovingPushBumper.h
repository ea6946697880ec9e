#pragma once

// A push bumper that travels a path of chained segments on its timing, round or square. Its template's level object
// holds the bumper as its child "MovingPushBumper", which the item sizes and puts where its move starts.

#include "gameplay/authoring/BackbonePath.h"
#include "gameplay/authoring/LevelItem.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Vessa {

class MovingPushBumper;

class LevelMovingPushBumper final : public LevelItem {
public:
    enum class Shape { Round = 0, Square = 1 };

    LevelMovingPushBumper();

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return 1; }

    Shape shape = Shape::Round;
    float width = 1.0f;   // m across
    float height = 1.0f;  // m, from the road to the top of its cap
    float force = 10.0f;  // m/s, of the kick
    BackbonePath path;
    /// Its turn from the path's frames, or from the item when it does not follow their turns.
    Quaternion startRotation;
    bool followPathRotation = false;
    MovingSchedule schedule;

private:
    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int, Vector2) override { return OrientedPoint::zero; }

    MovingPushBumper* Part();
};

}  // namespace Vessa
