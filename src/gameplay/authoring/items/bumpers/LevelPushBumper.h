#pragma once

// A push bumper standing on the road, round or square; its template's level object holds the `PushBumper`.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelPushBumper final : public PointItem {
public:
    enum class Shape { Round = 0, Square = 1 };

    LevelPushBumper() : PointItem({.label = "PushBumper", .model = "Prefabs/_Level/PushBumper"}) {}

    void Describe(Engine::Fields& fields) override;

    Shape shape = Shape::Round;
    float width = 1.0f;   // m across
    float height = 1.0f;  // m, from the road to the top of its cap
    float force = 10.0f;  // m/s, of the kick

private:
    void RefreshShape() override;
    void Bake() override;
};

}  // namespace Vessa
