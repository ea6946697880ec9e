#pragma once

// A skull bridge across a gap: its planks crumble under the ball. It runs from the item's origin along its x, with its
// planks' tops level with it; its template's level object holds the `SkullBridgeContainer`.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelSkullBridge final : public PointItem {
public:
    LevelSkullBridge() : PointItem({.label = "Skull Bridge", .model = "Prefabs/_Level/SkullBridge"}) {}

    void Describe(Engine::Fields& fields) override;

    float length = 10.0f;  // m; as many planks as fit, a metre wide and 0.2 m apart

private:
    void RefreshShape() override;
    void Bake() override { HandOver(); }
};

}  // namespace Vessa
