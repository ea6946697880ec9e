#include "gameplay/geometry/BackboneNode.h"

#include <algorithm>

namespace Vessa::BBCurve {

Matrix4 BackboneNode::LocalToWorldMatrix() const {
    Matrix4 matrix = glm::mat4_cast(rotation);
    matrix[3] = {position, 1.0f};
    return matrix;
}

Quaternion BackboneNode::CalculateRotation(Vector3 forward, float twist, Vector3 up) {
    return Math::LookRotation(forward, up) * Math::AngleAxis(twist, Math::forward);
}

BackboneNode BackboneNode::Lerp(const BackboneNode& nodeA, const BackboneNode& nodeB, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {.t = glm::mix(nodeA.t, nodeB.t, t),
            .distanceTo0 = glm::mix(nodeA.distanceTo0, nodeB.distanceTo0, t),
            .distanceTo1 = glm::mix(nodeA.distanceTo1, nodeB.distanceTo1, t),
            .position = glm::mix(nodeA.position, nodeB.position, t),
            .rotation = Math::Lerp(nodeA.rotation, nodeB.rotation, t),
            .width = glm::mix(nodeA.width, nodeB.width, t)};
}

BackboneNode BackboneNode::Sample(std::span<const BackboneNode> nodes, float BackboneNode::*measure, float value) {
    const auto after = std::partition_point(nodes.begin(), nodes.end(),
                                            [&](const BackboneNode& node) { return node.*measure < value; });
    if (after == nodes.begin()) {
        return nodes.front();
    }
    if (after == nodes.end()) {
        return nodes.back();
    }
    const BackboneNode& before = *(after - 1);
    return Lerp(before, *after, (value - before.*measure) / ((*after).*measure - before.*measure));
}

}  // namespace Vessa::BBCurve
