#pragma once

// A pillar or cone in one of the level's looks that rises along a path of chained backbone segments and sinks back on
// its schedule; the default segment is a metre long. Start the path at the road and run it up out of it: what lies
// behind the path's start is cut away. It hangs by the path's start.

#include "gameplay/authoring/items/skinned/SkinablePathItem.h"
#include "gameplay/obstacles/skinned/SkinableSpike.h"

namespace Vessa {

class LevelSkinableSpike final : public SkinablePathItem<SkinableSpike> {
public:
    static constexpr float nodeRezolution = 0.15f;  // m

    LevelSkinableSpike();
    void Describe(Engine::Fields& fields) override;
    Vector2 GetSurfaceDefaultRelativePosition(int) const override { return {0.5f, 0.0f}; }
    void AddPathSegment();

private:
    std::vector<Engine::Ref<SkinableSpike>>& ListOf(Level& level) const override { return level.skinableSpikes; }
    OrientedPoint GetLocalSurfacePoint(int, Vector2 relativePosition) override { return FrameAt(relativePosition.y); }
};

}  // namespace Vessa
