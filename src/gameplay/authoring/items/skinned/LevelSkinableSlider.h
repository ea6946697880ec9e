#pragma once

// A disc or star in one of the level's looks that slides along a path of chained backbone segments, there and back on
// its schedule, standing upright along it. No track is drawn. It hangs by the path's middle.

#include "gameplay/authoring/items/skinned/SkinablePathItem.h"
#include "gameplay/obstacles/skinned/SkinableSlider.h"

namespace Vessa {

class LevelSkinableSlider final : public SkinablePathItem<SkinableSlider> {
public:
    static constexpr float nodeRezolution = 0.5f;  // m

    LevelSkinableSlider();
    void Describe(Engine::Fields& fields) override;

private:
    std::vector<Engine::Ref<SkinableSlider>>& ListOf(Level& level) const override { return level.skinableSliders; }
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;
};

}  // namespace Vessa
