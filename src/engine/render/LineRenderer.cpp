/*
 * Turns the points into the path in world space that a ribbon follows.
 */
#include "engine/render/LineRenderer.h"

namespace Engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("points", points)("useWorldSpace", useWorldSpace)("loop", loop);
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> world;
    for (const Vector3& point : points) world.push_back(useWorldSpace ? point : GetTransform().TransformPoint(point));
    // The first point comes again at the end, so three points give four; an empty list has none to
    // repeat.
    if (loop && !world.empty()) world.push_back(world.front());
    return world;
}

}  // namespace Engine
