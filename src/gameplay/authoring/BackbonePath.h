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

    /// The first segment of an empty path is 4 m straight along +z, or along +y for a path that rises first.
    void AddPathSegment() { backbones.push_back(backbones.empty() && risesFirst ? Rising() : BBCurve::Backbone()); }
    /// A new path starts with one segment that runs 4 m up the item's y axis, as does every first segment from then.
    void RiseFirst() {
        risesFirst = true;
        backbones = {Rising()};
    }
    void RemovePathSegment(int index);

    /// Samples the path anew, its frames at most `spacing` apart. With an invalid segment it logs that, keeps the old
    /// frames and returns false.
    bool RefreshPath(std::string_view itemName, std::string_view logPrefix = {}, float spacing = nodeRezolution);
    /// The frames of every segment, each split into this many; segments must be valid.
    std::vector<BBCurve::BackboneNode> SplitEach(int segmentCount) const;

    /// `t` counts frames, and is held in 0..1. Nothing when the path has no frames.
    std::optional<BBCurve::BackboneNode> GetBackboneNodeOnPath(float t) const;
    std::optional<OrientedPoint> GetPointOnPath(float t) const;

    /// The frames as the poses of a mover that travels them, taken from the item's frame `from` into the level's
    /// `to`. It turns by `turn` from the frames, or from the item when it does not follow the frames' turns.
    std::vector<OrientedPoint> MoverPoses(const OrientedPoint& from, const OrientedPoint& to, const Quaternion& turn,
                                          bool followsTurns) const;

    /// The surfaces of something that travels the path, as big as `size` across and along: its rear and front edges,
    /// its left and right sides (`sides` from the middle) and its middle, each looking into it. `relativePosition`.y
    /// is the progress along the path, its x runs along the edge. None when the path has no frames.
    enum Surface { rear, front, left, right, middle, surfaceCount };
    std::optional<OrientedPoint> SurfaceOnPath(int surface, Vector2 relativePosition, Vector2 size, float sides) const;
    /// The rear edge at the path's start and the front edge at its end.
    static Vector2 SurfaceDefaultRelativePosition(int surface);

    std::vector<BBCurve::Backbone> backbones{1};
    std::vector<BBCurve::BackboneNode> allNodes;
    std::vector<int> editorNodesBackbones;  // for each frame, the segment that it lies on
    /// For each segment, the frame that its own frames are laid in: the end of the one before, or the item's for the
    /// first. A segment that starts curved or rolled has a first frame of its own that turns away from it.
    std::vector<OrientedPoint> segmentStarts;
    bool editorWarningInvalidBackbone = false;

private:
    static BBCurve::Backbone Rising();

    bool risesFirst = false;
};

}  // namespace Vessa
