/*
 * Converts a level's camera paths to world space and measures how far a position has come, either
 * by straight distances or along the topology line. The second way reads world points and lengths
 * cached by PrepareTopologyData, which has to run again once the level has moved.
 */
#include "gameplay/level/contents/CoursePaths.h"

#include <numeric>

namespace Vessa {

// In Self space the returned list shares its paths with the level, so an edit to one changes the
// level's own.
PointsPaths CoursePaths::GetCameraPaths(Space space) {
    if (space == Space::Self) return cameraPaths;
    const OrientedPoint pose = WorldPose();
    PointsPaths paths;
    for (const auto& local : cameraPaths) {
        if (!local) continue;
        paths.push_back(std::make_shared<PointsPath>(*local));
        for (Vector3& point : paths.back()->points) point = pose.TransformPoint(point);
    }
    return paths;
}

void CoursePaths::CheckCameraPaths() {
    std::erase_if(cameraPaths, [](const auto& path) { return !path || path->points.empty(); });
}

float CoursePaths::GetStartToFinishProgress(const Vector3& worldPosition) const {
    const float fromStart = Math::distance(worldPosition, levelStartWorldPoint);
    const float toFinish = Math::distance(worldPosition, levelFinishWorldPoint);
    // At 30 from the start and 10 from the finish this gives 0.75. The floor of 1 avoids 0/0 when
    // all three points coincide.
    return fromStart / std::max(fromStart + toFinish, 1.0f);
}

void CoursePaths::PrepareTopologyData() {
    topologyPointsWorld.clear();
    topologyPointsDistances.clear();
    for (const Vector3& local : topologyPoints) {
        const Vector3 point = WorldPose().TransformPoint(local);
        if (!topologyPointsWorld.empty())
            topologyPointsDistances.push_back(Math::distance(topologyPointsWorld.back(), point));
        topologyPointsWorld.push_back(point);
    }
}

// Returns the index of the segment's first point, so index + 1 is valid as long as there are two
// points; the last point therefore maps to the segment before it.
std::size_t CoursePaths::TopologySegmentAt(const Vector3& position) const {
    const auto& points = topologyPointsWorld;
    const auto closest =
        std::ranges::min_element(points, {}, [&](const Vector3& point) { return Math::SqrLength(point - position); });
    const auto index = static_cast<std::size_t>(closest - points.begin());
    if (index == 0) return 0;
    if (index + 1 == points.size()) return index - 1;
    // Larger when the position lies on the neighbour's side of the closest point. With points at
    // 0, 10 and 20 and a position at 12, the scores are -20 and 20, so segment 1 is chosen.
    const auto leaning = [&](std::size_t neighbour) {
        return Math::dot(*closest - points[neighbour], *closest - position);
    };
    return leaning(index - 1) > leaning(index + 1) ? index - 1 : index;
}

float CoursePaths::GetStartToFinishProgress_usingTopologyPoints(const Vector3& worldPosition) const {
    const auto& lengths = topologyPointsDistances;
    const float total = std::accumulate(lengths.begin(), lengths.end(), 0.0f);
    // Also covers fewer than two points, which the lookups below could not handle.
    if (total <= 0.0f) return 0.0f;

    const std::size_t segment = TopologySegmentAt(worldPosition);
    const float behind = Math::distance(worldPosition, topologyPointsWorld[segment]);
    const float ahead = Math::distance(worldPosition, topologyPointsWorld[segment + 1]);
    const float share = behind > 0.0f ? behind / (behind + ahead) : 0.0f;
    const float before = std::accumulate(lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(segment), 0.0f);
    // In the same example behind is 2 and ahead 8, so the share is 0.2 and the result (10 + 0.2 *
    // 10) / 20 = 0.6.
    return (before + share * lengths[segment]) / total;
}

}  // namespace Vessa
