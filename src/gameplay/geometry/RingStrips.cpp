/*
 * Places points on circles and joins them into bands, fans and closed cylinders in an editable
 * mesh. The larger shapes are built from single triangles and rectangles that add their own
 * vertices. Joining runs from each point to the one before it, so a ring must repeat its first
 * point at the end to close.
 */
#include "gameplay/geometry/RingStrips.h"

#include "gameplay/geometry/EditableMesh.h"

namespace Vessa::BBCurve::RingStrips {
namespace {

constexpr float degreesToRadians = 0.017453292f;
constexpr float smallestRadius = 1e-5f;  // m

}  // namespace

// The 90 degrees put point 0 at the top, and the negated cosine makes the ring head for +x first.
// With n = 4 and radius 2 it runs (0, 2), (2, 0), (0, -2), (-2, 0) and back. n must not be 0.
Vector2 Around(int i, int n, float radius) {
    const float theta = (360.0f * static_cast<float>(i) / static_cast<float>(n) + 90.0f) * degreesToRadians;
    return {-radius * std::cos(theta), radius * std::sin(theta)};
}

// Takes the direction from a unit ring instead of dividing by the radius, which may be 0 at a tip.
Vector2 RadialNormal(int i, int n, float radius) {
    return radius > smallestRadius ? Around(i, n, 1.0f) : Vector2{};
}

void Triangle(EditableMesh& mesh, int submesh, const Point& a, const Point& b, const Point& c) {
    const int first = mesh.AddVertex(a.position, a.normal, a.uv);
    mesh.AddVertex(b.position, b.normal, b.uv);
    mesh.AddVertex(c.position, c.normal, c.uv);
    mesh.AddTriangle(first, first + 1, first + 2, submesh);
}

// The second triangle runs along the shared side b to c in the opposite direction, which makes
// both face the same way.
void Rectangle(EditableMesh& mesh, int submesh, const Point& a, const Point& b, const Point& c, const Point& d) {
    const int first = mesh.AddVertex(a.position, a.normal, a.uv);
    mesh.AddVertex(b.position, b.normal, b.uv);
    mesh.AddVertex(c.position, c.normal, c.uv);
    mesh.AddVertex(d.position, d.normal, d.uv);
    mesh.AddTriangle(first, first + 1, first + 2, submesh);
    mesh.AddTriangle(first + 2, first + 1, first + 3, submesh);
}

// ring2 must have at least as many points as ring1, whose size sets the count. Exchanging the
// rings turns the faces over.
void Band(EditableMesh& mesh, int submesh, const Ring& ring1, const Ring& ring2) {
    for (size_t i = 1; i < ring1.size(); ++i) Rectangle(mesh, submesh, ring1[i], ring1[i - 1], ring2[i], ring2[i - 1]);
}

void Cap(EditableMesh& mesh, int submesh, const Ring& rim, const Point& centre, bool centreBetween) {
    for (size_t i = 1; i < rim.size(); ++i) {
        if (centreBetween) {
            Triangle(mesh, submesh, rim[i], centre, rim[i - 1]);
        } else {
            Triangle(mesh, submesh, rim[i], rim[i - 1], centre);
        }
    }
}

void ClosedCylinder(EditableMesh& mesh, int submesh, int n, float radius, float half) {
    const auto at = [&](float y) {
        return MakeRing(n, radius, [&](int, Vector2 cross, Vector2 normal) {
            return Point{{cross.x, y, cross.y}, {normal.x, 0.0f, normal.y}, {}};
        });
    };
    const Ring lower = at(-half);
    const Ring upper = at(half);
    const Point lowerCentre{{0.0f, -half, 0.0f}, -Math::up, {}};
    const Point upperCentre{{0.0f, half, 0.0f}, Math::up, {}};
    // Each step adds one wall rectangle and a triangle for each end, 10 vertices in all, so n = 8
    // gives 80. The upper triangle has its centre in the middle, which winds it opposite to the
    // lower one so that both face outwards.
    for (size_t i = 1; i < lower.size(); ++i) {
        Rectangle(mesh, submesh, lower[i], upper[i], lower[i - 1], upper[i - 1]);
        Triangle(mesh, submesh, lower[i], lower[i - 1], lowerCentre);
        Triangle(mesh, submesh, upper[i], upperCentre, upper[i - 1]);
    }
}

MeshStats Generate(Engine::Mesh& mesh, bool isCollider, int submeshCount, const Build& collider,
                   const Build& renderer) {
    // A collider has a single submesh, so its build may use index 0 only. Just the chosen build is
    // called.
    EditableMesh editMesh(isCollider ? 1 : submeshCount);
    (isCollider ? collider : renderer)(editMesh);
    editMesh.ExportTo(mesh);
    return editMesh.Stats();
}

}  // namespace Vessa::BBCurve::RingStrips
