/*
 * Builds the roller out of rings of points round the y axis, joined in pairs. The renderer draws
 * the long side, a margin band at each end of it, and then for each flat end a disc with a margin
 * rim round it. Rings at the same place are made anew for each part, because their normals and
 * texture differ. The collider needs none of this and is one closed cylinder in submesh 0.
 */
#include "gameplay/geometry/generators/GeneratorRoller.h"

#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/RingStrips.h"

namespace Vessa::BBCurve {
namespace {

using namespace RingStrips;

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

/// A ring round the y axis at height y; `uv` gives each point's texture from its index and position.
template <class UV>
Ring Flat(int n, float radius, float y, UV uv) {
    return MakeRing(n, radius, [&](int i, Vector2 at, Vector2 normal) {
        const Vector3 position{at.x, y, at.y};
        return Point{position, {normal.x, 0.0f, normal.y}, uv(i, position)};
    });
}

// Swaps the outward normals of a ring for the one of a flat end, so that the edge between the
// round side and the end is shaded sharp. The ring is a copy.
Ring Facing(Ring ring, const Vector3& normal) {
    for (Point& point : ring) point.normal = normal;
    return ring;
}

}  // namespace

MeshStats GeneratorRoller::GenerateMesh(Engine::Mesh& mesh, bool isCollider) const {
    return RingStrips::Generate(
        mesh, isCollider, submeshCount, [this](EditableMesh& editMesh) { GenerateCollider(editMesh); },
        [this](EditableMesh& editMesh) { GenerateRenderer(editMesh); });
}

void GeneratorRoller::GenerateRenderer(EditableMesh& mesh) const {
    const float r = diameter * 0.5f;
    const float half = depth * 0.5f;
    // marginSize has to stay below half the depth here and below half the diameter for the disc,
    // or the rings pass each other. A depth of 1 and a margin of 0.15 leave the side running from
    // 0.35 to -0.35.
    const float inner = half - marginSize;
    const int n = resolutionRenderer;
    // The length of arc between two points, which makes u run in metres: a radius of 0.5 in 24
    // steps gives about 0.131 a step and 3.14 once round.
    const float perStep = twoPi * r / static_cast<float>(n);
    const auto around = [&](float v) {
        return [=](int i, Vector3) { return Vector2{perStep * static_cast<float>(i), v}; };
    };
    const auto plain = [](int, Vector3 at) { return Vector2{at.x + 0.5f, at.z + 0.5f}; };

    Band(mesh, side, Flat(n, r, inner, around(inner)), Flat(n, r, -inner, around(-inner)));
    // v is 0 at the roller's edge and 1 away from it, on these bands as on the rims of the ends,
    // so the margin's picture meets itself at the edge.
    Band(mesh, margin, Flat(n, r, half, around(0.0f)), Flat(n, r, inner, around(1.0f)));
    Band(mesh, margin, Flat(n, r, -inner, around(1.0f)), Flat(n, r, -half, around(0.0f)));

    const float discRadius = r - marginSize;
    for (const float sign : {1.0f, -1.0f}) {
        const float y = sign * half;
        const Vector3 normal = sign * Math::up;
        const Ring disc = Facing(Flat(n, discRadius, y, plain), normal);
        Cap(mesh, lid, disc, {{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}}, sign > 0.0f);
        const Ring outer = Facing(Flat(n, r, y, around(0.0f)), normal);
        const Ring rim = Facing(Flat(n, discRadius, y, around(1.0f)), normal);
        // Pairs neighbours without going back to point 0, so the rim closes only because the
        // ring's last point lies on its first.
        for (size_t i = 1; i < outer.size(); ++i) {
            if (sign > 0.0f) {
                Rectangle(mesh, margin, outer[i - 1], outer[i], rim[i - 1], rim[i]);
            } else {
                // Swapping the two rings reverses the triangles, which makes the lower end face
                // down.
                Rectangle(mesh, margin, rim[i - 1], rim[i], outer[i - 1], outer[i]);
            }
        }
    }
}

void GeneratorRoller::GenerateCollider(EditableMesh& mesh) const {
    ClosedCylinder(mesh, 0, resolutionCollider, diameter * 0.5f, depth * 0.5f);
}

}  // namespace Vessa::BBCurve
