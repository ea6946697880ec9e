/*
 * Turns the frames of a path into rotations and matrices, and finds frames between them. Sample
 * looks up the two nodes around a measured value and leaves the blending to Lerp.
 */
#include "gameplay/geometry/BackboneNode.h"

#include <algorithm>
#include <limits>

namespace Vessa::BBCurve {

namespace {

/// Below this every component counts as zero.
constexpr float zeroComponent = 8.0f * std::numeric_limits<float>::denorm_min();

}  // namespace

// Four zeros are not a rotation, so they are replaced by the identity in the node itself, even
// though the method is const. Lerp reads the field directly, without this step.
const Quaternion& BackboneNode::SettledRotation() const {
    const auto zero = [](float component) { return std::abs(component) < zeroComponent; };
    if (zero(rotation.x) && zero(rotation.y) && zero(rotation.z) && zero(rotation.w)) rotation = Math::identity;
    return rotation;
}

Matrix4 BackboneNode::LocalToWorldMatrix() const {
    Matrix4 matrix = glm::mat4_cast(SettledRotation());
    matrix[3] = {position, 1.0f};
    return matrix;
}

// The right-hand factor applies first: the twist rolls around the local forward axis, so it never
// changes where the frame points.
Quaternion BackboneNode::CalculateRotation(Vector3 forward, float twist, Vector3 up) {
    return Math::LookRotation(forward, up) * Math::AngleAxis(twist, Math::forward);
}

BackboneNode BackboneNode::Lerp(const BackboneNode& nodeA, const BackboneNode& nodeB, float t) {
    // Beyond either end the node itself, not its rotation normalised.
    if (t < 0.0f) return nodeA;
    if (t > 1.0f) return nodeB;
    return {.t = glm::mix(nodeA.t, nodeB.t, t),
            .distanceTo0 = glm::mix(nodeA.distanceTo0, nodeB.distanceTo0, t),
            .distanceTo1 = glm::mix(nodeA.distanceTo1, nodeB.distanceTo1, t),
            .position = glm::mix(nodeA.position, nodeB.position, t),
            .rotation = Math::Lerp(nodeA.rotation, nodeB.rotation, t),
            .width = glm::mix(nodeA.width, nodeB.width, t)};
}

// The nodes must not be empty, and the measure must rise from node to node; distanceTo1 falls
// along a path, so it does not suit nodes in path order. For distances 0, 2 and 4, a value of 3
// blends the last two at 0.5. Values outside the range give the end nodes.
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
