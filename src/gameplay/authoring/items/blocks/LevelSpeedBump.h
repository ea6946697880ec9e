#pragma once

// A speed bump: a low ridge along the item's x axis that rises `height` above its origin, along its z axis. Put it
// across the road; the ball rolls over it with a jolt.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelSpeedBump final : public PointItem {
public:
    LevelSpeedBump();

    void Describe(Engine::Fields& fields) override;

    float length = 4.0f;
    float height = 0.25f;
    float radius = 0.5f;

private:
    void RefreshShape() override;
    void Bake() override;
};

}  // namespace Vessa
