/*
 * Lays marks behind the object as it moves, drops them as they age, and hands them to the ribbon
 * newest first, so the start width and colour lie at the object's end.
 */
#include "engine/render/TrailRenderer.h"

namespace Engine {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("time", time)("minVertexDistance", minVertexDistance)("emitting", emitting);
}

void TrailRenderer::LateUpdate() {
    std::erase_if(marks, [this](const Mark& mark) { return Time::Now() - mark.madeAt > time; });
    const Vector3 position = GetTransform().Position();
    // The front mark is the latest, so distance is measured from it.
    if (emitting && (marks.empty() || Math::distance(marks.front().position, position) >= minVertexDistance)) {
        marks.insert(marks.begin(), {position, Time::Now()});
    }
}

std::vector<Vector3> TrailRenderer::WorldPoints() const {
    std::vector<Vector3> points;
    // The present position joins the trail to the object between marks.
    if (emitting) points.push_back(GetTransform().Position());
    for (const Mark& mark : marks) {
        if (points.empty() || mark.position != points.back()) points.push_back(mark.position);
    }
    return points;
}

}  // namespace Engine
