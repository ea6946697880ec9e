#include "gameplay/geometry/RingStrips.h"

#include "gameplay/geometry/EditableMesh.h"

namespace Vessa::BBCurve::RingStrips {
namespace {

constexpr float degreesToRadians = 0.017453292f;
constexpr float smallestRadius = 1e-5f;  // m

}  // namespace

Vector2 Around(int i, int n, float radius) {
    const float theta = (360.0f * static_cast<float>(i) / static_cast<float>(n) + 90.0f) * degreesToRadians;
    return {-radius * std::cos(theta), radius * std::sin(theta)};
}

Vector2 RadialNormal(int i, int n, float radius) {
    return radius > smallestRadius ? Around(i, n, 1.0f) : Vector2{};
}

void Triangle(EditableMesh& mesh, int submesh, const Point& a, const Point& b, const Point& c) {
    const int first = mesh.AddVertex(a.position, a.normal, a.uv);
    mesh.AddVertex(b.position, b.normal, b.uv);
    mesh.AddVertex(c.position, c.normal, c.uv);
    mesh.AddTriangle(first, first + 1, first + 2, submesh);
}

void Rectangle(EditableMesh& mesh, int submesh, const Point& a, const Point& b, const Point& c, const Point& d) {
    const int first = mesh.AddVertex(a.position, a.normal, a.uv);
    mesh.AddVertex(b.position, b.normal, b.uv);
    mesh.AddVertex(c.position, c.normal, c.uv);
    mesh.AddVertex(d.position, d.normal, d.uv);
    mesh.AddTriangle(first, first + 1, first + 2, submesh);
    mesh.AddTriangle(first + 2, first + 1, first + 3, submesh);
}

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

MeshStats Generate(Engine::Mesh& mesh, bool isCollider, int submeshCount, const Build& collider,
                   const Build& renderer) {
    EditableMesh editMesh(isCollider ? 1 : submeshCount);
    (isCollider ? collider : renderer)(editMesh);
    editMesh.ExportTo(mesh);
    return editMesh.Stats();
}

}  // namespace Vessa::BBCurve::RingStrips
