#pragma once

#include <vector>

#include "engine/render/model/ModelNode.h"

namespace Engine {

/// Where a shape or a coat of paint goes: "scale", "rotation" and "position", then "at", "repeat" and "mirror".
/// There is a matrix for each copy, and at most `most` of them: each copy costs whatever is copied.
std::vector<Matrix4> ReadPlacements(ModelNode& node, size_t most);

/// Directions spread evenly over a sphere: those of a regular solid where there is one of that many corners.
std::vector<Vector3> SpreadDirections(int count);

}  // namespace Engine
