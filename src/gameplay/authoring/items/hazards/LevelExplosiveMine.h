#pragma once

// A mine floating over the road; its template's level object holds the `ExplosiveMine`.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelExplosiveMine final : public PointItem {
public:
    LevelExplosiveMine() : PointItem({.label = "Explosive Mine", .model = "Prefabs/_Level/ExplosiveMine"}) {}

    void Describe(Engine::Fields& fields) override;

    float size = 1.0f;  // m across; it blows up ten times as far

private:
    void RefreshShape() override;
    void Bake() override;
};

}  // namespace Vessa
