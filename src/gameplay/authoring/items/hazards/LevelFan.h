#pragma once

// A fan that blows up from the road; its template's level object holds the `Fan`, its column of air along its z.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelFan final : public PointItem {
public:
    LevelFan() : PointItem({.label = "Fan", .model = "Prefabs/_Level/Fan"}) {}

    void Describe(Engine::Fields& fields) override;

    float size = 1.0f;  // m across

private:
    void RefreshShape() override;
    void Bake() override;
};

}  // namespace Vessa
