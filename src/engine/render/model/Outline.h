#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A flat polygon or polyline: the profile of a lathe, the face of an extrusion, a decal.
using Outline = std::vector<Vector2>;

namespace Outlines {

/// A regular polygon with a corner at the top.
Outline Polygon(int sides, float radius);
Outline Star(int points, float radius, float innerRadius);
/// Replaces each corner with an arc that starts `radius` before it.
Outline Rounded(const Outline& outline, float radius, bool closed, int steps = 4);
/// A smooth curve through the points, with `steps` pieces from each to the next.
std::vector<Vector4> Smoothed(const std::vector<Vector4>& points, bool closed, int steps);
Outline Smoothed(const Outline& outline, bool closed, int steps);

/// The same outline without repeated points, running counter-clockwise.
Outline Tidied(Outline outline, bool closed);
/// Covers a tidied polygon with triangles of its corners.
std::vector<std::array<size_t, 3>> Triangulate(const Outline& polygon);
/// The distance to the polygon's border; negative inside.
float SignedDistance(const Outline& polygon, Vector2 point);

}  // namespace Outlines
}  // namespace Engine
