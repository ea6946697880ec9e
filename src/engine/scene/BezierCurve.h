#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A path of cubic Bézier segments through points in its object's space. Its answers are in world space.
class BezierCurve final : public Component {
public:
    struct Point {
        Vector3 position;
        /// The control points before and after it, relative to it. Without `handleIn` the curve is smooth here.
        std::optional<Vector3> handleIn;
        Vector3 handleOut;

        void Describe(Fields& fields) { fields("position", position)("handleIn", handleIn)("handleOut", handleOut); }
    };

    std::vector<Point> points;
    /// How many chords stand for a segment when the curve is measured.
    int resolution = 30;

    void Describe(Fields& fields) override { fields("points", points)("resolution", resolution); }

    /// Call it after changing `points` or `resolution`.
    void SetDirty() { distances.clear(); }

    [[nodiscard]] float Length() const;
    /// The point at a share of the length, held in 0..1. A curve without points stands at its object.
    [[nodiscard]] Vector3 GetPointAt(float t) const;

private:
    [[nodiscard]] int ChordsPerSegment() const { return std::max(resolution, 1); }
    /// The point that many chords from the start.
    [[nodiscard]] Vector3 PointAtChord(float chord) const;
    const std::vector<float>& Distances() const;

    /// Along the curve to the end of each chord, and the state of the transform when they were measured.
    mutable std::vector<float> distances;
    mutable std::uint32_t measuredVersion = 0;
};

}  // namespace Engine
