#pragma once

// A round trampoline that throws the ball up from the road; its template's level object holds the `Trampoline`.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelTrampoline final : public PointItem {
public:
    LevelTrampoline() : PointItem({.label = "Trampoline", .model = "Prefabs/_Level/Trampoline"}) {}

    void Describe(Engine::Fields& fields) override;

    float size = 1.9f;    // m across
    float force = 10.0f;  // m/s, the speed of the throw

private:
    void RefreshShape() override;
    void Bake() override;
};

}  // namespace Vessa
