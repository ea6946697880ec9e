#pragma once

// Sweeps a one-edged profile that scales with the path's width in both directions: pipes, half-pipes, tracks.

#include "foundation/math/Alignment.h"
#include "gameplay/geometry/Extruder.h"

namespace Vessa::BBCurve {

class TubeExtruder : public Extruder {
public:
    static constexpr float defaultUVScale = 0.99f;

    TelvaneX::VerticalAlign backboneAlign = TelvaneX::VerticalAlign::Center;

protected:
    /// The point on a circle one path width across, at `degrees` clockwise from its top, facing outwards.
    static Point2D OnCircle(float degrees);
    static Slice2D RendererSliceOf(std::vector<Point2D> points, float uvScale = defaultUVScale);
    static Slice2D ColliderSliceOf(std::vector<Point2D> points);

    Vector3 TransformPoint2D(const Point2D& point, const BackboneNode& node) const override;
    /// A fan about the profile's origin.
    void CreateLid(const Lid& lid, EditableMesh& editMesh) const override;
    int AddLidVertex(const Lid& lid, size_t pointIndex, EditableMesh& editMesh) const;
};

}  // namespace Vessa::BBCurve
