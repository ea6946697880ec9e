#pragma once

// A path of backbones chained end to start, along which an item lays things out or has them travel.

#include "foundation/math/OrientedPoint.h"
#include "gameplay/geometry/Backbone.h"

namespace Vessa {

class BackbonePath {
public:
    static constexpr float nodeRezolution = 0.5f;  // m

    /// An item lists these among its own: `path.Describe(fields)`.
    void Describe(Engine::Fields& fields);

    void AddPathSegment() { backbones.emplace_back(); }
    void RemovePathSegment(int index);

    /// Samples the path anew. With an invalid segment it logs that, keeps the old frames and returns false.
    bool RefreshPath(std::string_view itemName, std::string_view logPrefix = {});
    /// The frames of every segment, each split into this many; segments must be valid.
    std::vector<BBCurve::BackboneNode> SplitEach(int segmentCount) const;

    /// `t` counts frames, and is held in 0..1. Nothing when the path has no frames.
    std::optional<BBCurve::BackboneNode> GetBackboneNodeOnPath(float t) const;
    std::optional<OrientedPoint> GetPointOnPath(float t) const;

    std::vector<BBCurve::Backbone> backbones{1};
    std::vector<BBCurve::BackboneNode> allNodes;
    std::vector<int> editorNodesBackbones;  // for each frame, the segment that it lies on
    bool editorWarningInvalidBackbone = false;
};

}  // namespace Vessa
