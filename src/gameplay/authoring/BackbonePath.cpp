/*
 * Turns a list of backbone segments into one run of frames and answers questions about places
 * along it. RefreshPath samples each segment and chains it to the end of the one before, filling
 * allNodes, editorNodesBackbones and segmentStarts together. The lookups by progress and the
 * mover's poses read allNodes, so they show the path as it was at the last successful refresh.
 * SplitEach samples the segments afresh and leaves that state alone.
 */
#include "gameplay/authoring/BackbonePath.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace Vessa {

using BBCurve::Backbone;
using BBCurve::BackboneNode;

namespace {

/// Appends a segment's frames in the frame of the path's last one, which its first replaces, and returns that frame:
/// where the segment is laid from.
OrientedPoint Chain(std::vector<BackboneNode>& path, const std::vector<BackboneNode>& segment) {
    BackboneNode joint;
    // The last frame is taken off because the segment's first frame stands at the same place;
    // keeping both would double the joint. For an empty path the joint stays a default node.
    if (!path.empty()) {
        joint = path.back();
        path.pop_back();
    }
    for (BackboneNode node : segment) {
        node.position = joint.TransformPoint(node.position);
        node.rotation = joint.rotation * node.rotation;
        path.push_back(node);
    }
    return {joint.position, joint.rotation};
}

}  // namespace

void BackbonePath::Describe(Engine::Fields& fields) {
    fields("backbones", backbones);
}

BBCurve::Backbone BackbonePath::Rising() {
    BBCurve::BackboneShape shape;
    shape.yWave = BBCurve::BackboneShape::WaveType::Linear;
    shape.yScale = 4.0f;
    shape.zWave = BBCurve::BackboneShape::WaveType::Zero;
    shape.zScale = 0.0f;
    return Backbone(shape);
}

void BackbonePath::RemovePathSegment(int index) {
    if (index >= 0 && index < std::ssize(backbones)) backbones.erase(backbones.begin() + index);
}

bool BackbonePath::RefreshPath(std::string_view itemName, std::string_view logPrefix, float spacing) {
    // Validity is settled before anything is cleared, which is what keeps the old frames intact on
    // failure. The logged number counts segments from 1.
    const auto invalid = std::ranges::find_if_not(backbones, &Backbone::IsValid);
    editorWarningInvalidBackbone = invalid != backbones.end();
    if (editorWarningInvalidBackbone) {
        Engine::Log::Info("{}Backbone not valid for '{}' and path {}", logPrefix, itemName,
                          invalid - backbones.begin() + 1);
        return false;
    }
    allNodes.clear();
    editorNodesBackbones.clear();
    segmentStarts.clear();
    for (int i = 0; i < std::ssize(backbones); ++i) {
        segmentStarts.push_back(Chain(allNodes, backbones[i].GetNodes(spacing)));
        // The joint frame goes to the later segment. With segments of 5 and 4 frames, allNodes
        // grows from 5 to 8; one of the five 0 entries is dropped and the list filled up with four
        // 1 entries, so both lists have 8.
        if (i > 0) editorNodesBackbones.pop_back();
        editorNodesBackbones.resize(allNodes.size(), i);
    }
    return true;
}

std::vector<BackboneNode> BackbonePath::SplitEach(int segmentCount) const {
    std::vector<BackboneNode> nodes;
    for (const Backbone& backbone : backbones) Chain(nodes, backbone.GetNodes(segmentCount));
    return nodes;
}

std::optional<BackboneNode> BackbonePath::GetBackboneNodeOnPath(float t) const {
    if (allNodes.empty()) return std::nullopt;
    const size_t last = allNodes.size() - 1;
    // With 9 frames and t = 0.3 this is 2.4: frame 2 blended 0.4 of the way to frame 3. At t = 1
    // `before` is already the last frame, and the min below keeps its neighbour in range.
    const float frames = static_cast<float>(last) * Math::Clamp01(t);
    const auto before = static_cast<size_t>(frames);
    return BackboneNode::Lerp(allNodes[before], allNodes[std::min(before + 1, last)], glm::fract(frames));
}

std::optional<OrientedPoint> BackbonePath::GetPointOnPath(float t) const {
    const auto node = GetBackboneNodeOnPath(t);
    return node ? std::optional(OrientedPoint{node->position, node->rotation}) : std::nullopt;
}

std::vector<OrientedPoint> BackbonePath::MoverPoses(const OrientedPoint& from, const OrientedPoint& to,
                                                    const Quaternion& turn, bool followsTurns) const {
    std::vector<OrientedPoint> poses;
    for (const BackboneNode& node : allNodes) {
        const OrientedPoint pose{node.position, followsTurns ? node.rotation * turn : turn};
        // The pose goes out of `from` into the world and from there into `to`, so the result holds
        // while `to` keeps its place relative to the item.
        poses.push_back(to.InverseTransformOrientedPoint(from.TransformOrientedPoint(pose)));
    }
    return poses;
}

std::optional<OrientedPoint> BackbonePath::SurfaceOnPath(int surface, Vector2 relativePosition, Vector2 size,
                                                         float sides) const {
    const auto node = GetBackboneNodeOnPath(relativePosition.y);
    if (!node || surface < rear || surface >= surfaceCount) return std::nullopt;
    // Runs from -0.5 to 0.5. Each edge offset below follows the surface's own x axis after its
    // turn, hence the changing signs: the left side is turned by 90 degrees, its x axis points
    // along -z, and with size.y = 6 a relative x of 1 lands at z = -3.
    const float x = relativePosition.x - 0.5f;
    const auto on = [&](const Vector3& at, const Vector3& turn) {
        return OrientedPoint{node->TransformPoint(at), node->rotation * Math::Euler(turn)};
    };
    switch (surface) {
        case rear: return on({x * size.x, 0.0f, -size.y * 0.5f}, Math::zero);
        case front: return on({-x * size.x, 0.0f, size.y * 0.5f}, {0.0f, 180.0f, 0.0f});
        case left: return on({-sides, 0.0f, -size.y * x}, {0.0f, 90.0f, 0.0f});
        case right: return on({sides, 0.0f, size.y * x}, {0.0f, -90.0f, 0.0f});
        // The range check above leaves just `middle` for this case; it ignores relativePosition.x.
        default: return on(Math::zero, {90.0f, 0.0f, 0.0f});
    }
}

Vector2 BackbonePath::SurfaceDefaultRelativePosition(int surface) {
    switch (surface) {
        case rear: return {0.5f, 0.0f};
        case front: return {0.5f, 1.0f};
        default: return {0.5f, 0.5f};
    }
}

}  // namespace Vessa
