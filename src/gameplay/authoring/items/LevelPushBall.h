#pragma once

// A ball that lies loose on the course for the player's ball to knock away. It hangs by a point of its sphere, by
// default its lowest.

#include "gameplay/authoring/LevelItem.h"

namespace Vessa {

class LevelPushBall final : public LevelItem {
public:
    LevelPushBall() : LevelItem({.label = "Push Ball", .model = "Prefabs/_Level/PushBall"}) {}

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return 1; }
    Vector2 GetSurfaceDefaultRelativePosition(int) const override { return {0.0f, 0.0f}; }
    /// The point of its sphere at (x, y): y from its lowest point (0) over its equator (0.5) to its top, x round from
    /// its -z side (0) over +x (0.25). Each looks into the ball.
    static OrientedPoint SpherePoint(float diameter, Vector2 relativePosition);

    float size = 1.0f;  // m across
    float density = 0.0f;

private:
    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int, Vector2 relativePosition) override {
        return SpherePoint(size, relativePosition);
    }
};

}  // namespace Vessa
