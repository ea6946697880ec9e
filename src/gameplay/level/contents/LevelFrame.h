#pragma once

#include "foundation/math/OrientedPoint.h"
#include "gameplay/level/Space.h"

namespace Vessa {

/// What the pieces of a level need of it: the way from its own frame into the world.
class LevelFrame {
public:
    [[nodiscard]] virtual OrientedPoint WorldPose() const = 0;

    [[nodiscard]] OrientedPoint TransformOrientedPoint(const OrientedPoint& local) const {
        return WorldPose().TransformOrientedPoint(local);
    }
    [[nodiscard]] OrientedPoint InverseTransformOrientedPoint(const OrientedPoint& world) const {
        return WorldPose().InverseTransformOrientedPoint(world);
    }
    /// A pose of another level, in this one's frame.
    [[nodiscard]] OrientedPoint FromFrameOf(const LevelFrame& other, const OrientedPoint& pose) const {
        return InverseTransformOrientedPoint(other.TransformOrientedPoint(pose));
    }
    /// A point that is none stays none.
    [[nodiscard]] OrientedPoint InSpace(const OrientedPoint& local, Space space) const {
        return space == Space::Self || local.IsNone() ? local : TransformOrientedPoint(local);
    }

protected:
    ~LevelFrame() = default;
};

}  // namespace Vessa
