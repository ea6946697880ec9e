#pragma once

// Rings of points round an axis, and the bands, fans and faces that join them: what every round obstacle is made of.
// No vertex is shared between two faces, so that each keeps its own normals and texture.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "gameplay/geometry/MeshStats.h"

namespace Engine {
class Mesh;
}

namespace Vessa {
class EditableMesh;
}

namespace Vessa::BBCurve::RingStrips {

struct Point {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

using Ring = std::vector<Point>;

/// The cross coordinates of point i of a ring of n steps: from the top, (0, radius), round and back to it.
Vector2 Around(int i, int n, float radius);
/// The same direction as a unit vector; none on a ring too small to have one.
Vector2 RadialNormal(int i, int n, float radius);

/// A ring of n + 1 points; `place` makes each from its index, cross coordinates and radial normal.
template <class Place>
Ring MakeRing(int n, float radius, Place place) {
    Ring ring;
    for (int i = 0; i <= n; ++i) ring.push_back(place(i, Around(i, n, radius), RadialNormal(i, n, radius)));
    return ring;
}

void Triangle(EditableMesh& mesh, int submesh, const Point& a, const Point& b, const Point& c);
/// The triangles (a, b, c) and (c, b, d).
void Rectangle(EditableMesh& mesh, int submesh, const Point& a, const Point& b, const Point& c, const Point& d);
/// Joins two rings of the same size step by step.
void Band(EditableMesh& mesh, int submesh, const Ring& ring1, const Ring& ring2);
/// A fan from a rim to its centre; `centreBetween` puts the centre between the two rim points instead of after them,
/// which turns the face the other way.
void Cap(EditableMesh& mesh, int submesh, const Ring& rim, const Point& centre, bool centreBetween);

/// A closed cylinder round the y axis from -half to +half, with no texture: what round obstacles collide with.
void ClosedCylinder(EditableMesh& mesh, int submesh, int n, float radius, float half);

using Build = std::function<void(EditableMesh&)>;
/// A round obstacle's mesh: its collider in one submesh, or its renderer in `submeshCount` of them.
MeshStats Generate(Engine::Mesh& mesh, bool isCollider, int submeshCount, const Build& collider, const Build& renderer);

}  // namespace Vessa::BBCurve::RingStrips
