#pragma once

#include <memory>
#include <vector>

#include "engine/core/Fields.h"

namespace Vessa {

/// Evenly spaced samples of a line along a course, for the camera and the opponents to follow.
/// The searches look only within `calculationRadius` of the position and give -1 when they find nothing.
struct PointsPath {
    void Describe(Engine::Fields& fields);

    int GetClosestPointIndex(const Vector3& position) const;
    /// The first grounded point at or after the closest one.
    int GetNextGroundedPointIndex(const Vector3& position) const;
    int GetClosestGroundedPointIndex(const Vector3& position) const;
    int GetLowestPointIndex() const;
    int GetFurthestOnZPointIndex() const;

    /// The unit direction at a point, blended towards the neighbouring segment that is nearer the position.
    Vector3 GetDirection(int pointIndex, const Vector3& position) const;
    Vector3 GetDirection(int pointIndex, const Vector3& position, int indexOffset) const;
    float GetSqrDistance(int pointIndex, const Vector3& position) const;

    std::vector<Vector3> points;
    std::vector<bool> isOnGround;     // one for each point
    float length = 0.0f;              // m
    float pointsStep = 0.0f;          // m
    float calculationRadius = 50.0f;  // m
};

using PointsPaths = std::vector<std::shared_ptr<PointsPath>>;

}  // namespace Vessa
