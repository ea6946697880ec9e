#pragma once

#include <vector>

#include "gameplay/level/PointsPath.h"
#include "gameplay/level/contents/LevelFrame.h"

namespace Vessa {

/// The lines that run along a level, and how far along it a position has come.
class CoursePaths : public virtual LevelFrame {
public:
    /// World paths are new copies.
    virtual PointsPaths GetCameraPaths(Space space);
    /// Drops the paths that are missing or empty.
    void CheckCameraPaths();

    /// 0 to 1, as a ratio of the straight distances to the start and the finish that the last reset saw.
    float GetStartToFinishProgress(const Vector3& worldPosition) const;

    void PrepareTopologyData();
    /// 0 to 1 along the topology line; 0 until that is prepared.
    float GetStartToFinishProgress_usingTopologyPoints(const Vector3& worldPosition) const;

    PointsPaths cameraPaths;
    std::vector<Vector3> topologyPoints;
    Vector3 levelStartWorldPoint;
    Vector3 levelFinishWorldPoint;

protected:
    ~CoursePaths() = default;

private:
    std::size_t TopologySegmentAt(const Vector3& position) const;

    std::vector<Vector3> topologyPointsWorld;
    std::vector<float> topologyPointsDistances;
};

}  // namespace Vessa
