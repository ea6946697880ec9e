#pragma once

// Gives the level a path along its course, for cameras and opponents to follow.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelCameraPath final : public PointItem {
public:
    LevelCameraPath() : PointItem({.label = "Camera Path"}) {}

    void Describe(Engine::Fields& fields) override;
    /// A path never turns with its anchor.
    void RefreshLocation() override;

    int curveResolution = 100;
    int lengthResolution = 100;
    float pointsStep = 1.0f;
    float calculationRadius = 50.0f;
    /// Points that are known already, a step apart, in the level. Without them the level object's curve is sampled.
    std::vector<Vector3> points;
    std::vector<bool> isOnGround;

private:
    void RefreshShape() override;
    void Bake() override;
};

}  // namespace Vessa
