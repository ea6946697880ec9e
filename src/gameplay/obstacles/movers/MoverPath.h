#pragma once

// The path that an obstacle travels: poses in the frame of the level that holds it, spread evenly over the progress
// of its move whatever their distances.

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/math/OrientedPoint.h"

namespace Engine {
class Fields;
class Transform;
}  // namespace Engine

namespace Vessa {

struct MoverPath {
    /// An owner lists these among its own fields: `path`, then `levelLocation`.
    void Describe(Engine::Fields& fields);

    /// Takes the frame of the level that holds the mover, from the mover's parent.
    void TakeLevelLocation(const Engine::Transform& mover);
    /// Says in the log that the mover of that name stays where it is, when the path has no points.
    void ReportIfEmpty(std::string_view moverName) const;
    /// The world pose at a progress, held in 0..1; none when the path has no points.
    std::optional<OrientedPoint> PoseAt(float progress) const;

    std::vector<OrientedPoint> path;
    OrientedPoint levelLocation;
};

}  // namespace Vessa
