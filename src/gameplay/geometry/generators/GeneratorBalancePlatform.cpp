/*
 * Builds a keeled slab from its faces, with the ends of the strips, sides and cuts worked out
 * separately but made to meet. FaceAt gives a frame for each side of the slab, and the Generate
 * methods place their corners in that frame. CutDrop and KeelDepth are shared by the underside,
 * the long sides and the corner cuts, so a change to the keel's shape must reach all three or gaps
 * open. The vertical centre is chosen so that the top lies at half the middle height and the
 * keel's lowest line at minus the same.
 */
#include "gameplay/geometry/generators/GeneratorBalancePlatform.h"

#include <array>

#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/RingStrips.h"

namespace Vessa::BBCurve {
namespace {

using RingStrips::Point;
using RingStrips::Rectangle;
using RingStrips::Triangle;

constexpr int bottom = 0, top = 1;
// The texture's columns: the strips' inner line and outer edge, the ends, the cuts and the long sides.
constexpr float stripInner = 0.2607421875f, stripOuter = 0.4873046875f;
constexpr float endFrom = 0.7607421875f, endTo = 0.9892578125f;
constexpr float cutOnSide = 0.2353515625f, cutOnEnd = 0.013671875f, cutTop = 0.03125f;
constexpr float sideTop = 0.51171875f, sideDepth = 0.224609375f;

}  // namespace

float GeneratorBalancePlatform::CutDrop() const {
    // The keel falls in a straight line from the end to the middle, so at cornerSize from the end
    // it has dropped by that share of half the length. With length 4, a cut of 0.25 and a depth of
    // 0.5, the drop is 0.0625.
    return 2.0f * cornerSize * KeelDepth() / size.z;
}

SlabFace GeneratorBalancePlatform::FaceAt(int index) const {
    const float x = size.x, y = size.y, z = size.z, m = middleHeight;
    // The centre of the thickness at the ends, which lies above the slab's centre by half the
    // keel's depth.
    const float middleY = KeelDepth() * 0.5f;
    switch (index) {
        case bottom: return {-Math::up, {0.0f, m * 0.5f - y, 0.0f}, Math::right, -Math::forward, {x, z}};
        case top: return {Math::up, {0.0f, m * 0.5f, 0.0f}, Math::right, Math::forward, {x, z}};
        case 2: return {Math::forward, {0.0f, middleY, z * 0.5f}, -Math::right, Math::up, {x, y}};
        case 3: return {-Math::forward, {0.0f, middleY, -z * 0.5f}, Math::right, Math::up, {x, y}};
        case 4: return {Math::right, {x * 0.5f, middleY, 0.0f}, Math::forward, Math::up, {z, y}};
        default: return {-Math::right, {-x * 0.5f, middleY, 0.0f}, -Math::forward, Math::up, {z, y}};
    }
}

MeshStats GeneratorBalancePlatform::GenerateMesh(Engine::Mesh& mesh) const {
    EditableMesh editMesh(submeshCount);
    GenerateFace(editMesh, bottom);
    GenerateFace(editMesh, top);
    // Each of these four faces also makes the cut at one end of its x axis. Their axes run round
    // the slab, so the four cuts fall on four different corners.
    for (const int index : {2, 3}) {
        GenerateEnd(editMesh, FaceAt(index));
        GenerateCorner(editMesh, FaceAt(index), true);
    }
    for (const int index : {4, 5}) {
        GenerateLongSide(editMesh, FaceAt(index));
        GenerateCorner(editMesh, FaceAt(index), false);
    }
    editMesh.ExportTo(mesh);
    return editMesh.Stats();
}

void GeneratorBalancePlatform::GenerateFace(EditableMesh& mesh, int index) const {
    const SlabFace face = FaceAt(index);
    const float hw = face.extent.x * 0.5f, hh = face.extent.y * 0.5f;
    const float e = edgeSize, c = cornerSize;
    // Points 2, 4, 12 and 14 lie on the ends, 6 to 9 on the middle line, and the rest level with
    // the inner ends of the cuts.
    const std::array<Vector2, 16> k{{
        {-hw + e, hh - c},
        {-hw, hh - c},
        {-hw + e, hh},
        {hw - e, hh - c},
        {hw - e, hh},
        {hw, hh - c},
        {-hw, 0.0f},
        {-hw + e, 0.0f},
        {hw - e, 0.0f},
        {hw, 0.0f},
        {hw - e, -hh + c},
        {hw, -hh + c},
        {hw - e, -hh},
        {-hw + e, -hh + c},
        {-hw + e, -hh},
        {-hw, -hh + c},
    }};
    // Under the keel, the points by the corners' cuts drop a little and those on the middle line all the way.
    const bool keel = index == bottom;
    const float cutDrop = keel ? CutDrop() : 0.0f;
    const float middleDrop = keel ? KeelDepth() : 0.0f;
    const auto at = [&](int i, Vector2 uv, float drop) {
        return Point{face.At(k[i]) - Math::up * drop, face.normal, uv};
    };
    // Points lie either on the outer edge or one edgeSize inside it. Testing halfway between
    // spares an exact comparison of floats.
    const auto stripU = [&](int i) { return std::abs(k[i].x) > hw - e * 0.5f ? stripOuter : stripInner; };
    const float perMetre = 0.2f / e;

    const std::array<std::array<int, 3>, 4> corners{{{0, 1, 2}, {5, 3, 4}, {10, 11, 12}, {15, 13, 14}}};
    // The tips lie at the very ends, where the keel has not begun to drop.
    for (const auto& [a, b, tip] : corners) {
        const float nearV = perMetre * (hh - c), farV = perMetre * hh;
        Triangle(mesh, sides, at(a, {stripU(a), nearV}, cutDrop), at(b, {stripU(b), nearV}, cutDrop),
                 at(tip, {stripU(tip), farV}, 0.0f));
    }
    const std::array<std::array<int, 4>, 4> strips{{{3, 5, 8, 9}, {11, 10, 9, 8}, {1, 0, 6, 7}, {13, 15, 7, 6}}};
    // v is 0 on the middle line and grows towards both ends, so the texture is mirrored there and
    // meets the corner triangles at the same v.
    for (const auto& [a, b, cc, d] : strips) {
        const float v = perMetre * (hh - c);
        Rectangle(mesh, sides, at(a, {stripU(a), v}, cutDrop), at(b, {stripU(b), v}, cutDrop),
                  at(cc, {stripU(cc), 0.0f}, middleDrop), at(d, {stripU(d), 0.0f}, middleDrop));
    }
    // A quarter of the half width and of the half length, so the panel's texture advances 0.25 per
    // metre both ways. A width of 4 with edges of 0.6 gives w = 0.35, and u runs from 0.15 to
    // 0.85.
    const float w = (face.extent.x - 2.0f * e) / 8.0f, l = hh / 4.0f;
    // Two quads, since the underside bends at the middle line. Their long edges pass through the
    // strips' dropped points, because the drop is linear.
    for (const auto& [a, b, cc, d] : std::array<std::array<int, 4>, 2>{{{2, 4, 7, 8}, {12, 14, 8, 7}}}) {
        Rectangle(mesh, middle, at(a, {0.5f - w, l}, 0.0f), at(b, {0.5f + w, l}, 0.0f),
                  at(cc, {0.5f - w, 0.0f}, middleDrop), at(d, {0.5f + w, 0.0f}, middleDrop));
    }
}

void GeneratorBalancePlatform::GenerateEnd(EditableMesh& mesh, const SlabFace& face) const {
    const float p = face.extent.x * 0.5f - edgeSize;
    const float half = face.extent.y * 0.5f;
    // v spreads with the ratio of width to thickness, so a wider end shows more of the texture
    // instead of stretching it. A p of 1.4 and a thickness of 0.5 give q = 0.875.
    const float q = 0.3125f * p / size.y;
    const auto at = [&](float x, float y, Vector2 uv) { return Point{face.At({x, y}), face.normal, uv}; };
    Rectangle(mesh, sides, at(p, half, {endFrom, 0.5f + q}), at(p, -half, {endTo, 0.5f + q}),
              at(-p, half, {endFrom, 0.5f - q}), at(-p, -half, {endTo, 0.5f - q}));
}

void GeneratorBalancePlatform::GenerateLongSide(EditableMesh& mesh, const SlabFace& face) const {
    const float p = face.extent.x * 0.5f - cornerSize;
    const float half = face.extent.y * 0.5f;
    const float s = CutDrop(), m = middleHeight;
    const auto at = [&](float x, float y, float depth) {
        // u follows the depth below the top as a share of the middle height, so the full sideDepth
        // is reached only at the middle.
        return Point{face.At({x, y}), face.normal, {sideTop + sideDepth * depth / m, 0.0f}};
    };
    const Point a = at(p, half, 0.0f), b = at(p, -half - s, size.y + s);
    // Measured from the top edge, the middle height reaches the keel's lowest line.
    const Point c = at(0.0f, half, 0.0f), d = at(0.0f, half - m, m);
    Rectangle(mesh, sides, a, b, c, d);
    Rectangle(mesh, sides, c, d, at(-p, half, 0.0f), at(-p, -half - s, size.y + s));
}

void GeneratorBalancePlatform::GenerateCorner(EditableMesh& mesh, const SlabFace& face, bool onEnd) const {
    // The cut at the far end of the face's x, square to the line from the end's strip to the long side.
    const float e = edgeSize, c = cornerSize;
    // Square to a cut that runs edgeSize across the slab and cornerSize along it, so the two
    // lengths change places between the normal and the cut. The weights swap with onEnd because
    // the face's own axes do.
    const Vector3 normal =
        Math::Normalized(onEnd ? face.normal * e + face.across * c : face.normal * c + face.across * e);
    const Vector3 centre = onEnd
                               ? face.origin + face.across * ((face.extent.x - e) * 0.5f) + face.Inward() * (c * 0.5f)
                               : face.origin + face.across * ((face.extent.x - c) * 0.5f) + face.Inward() * (e * 0.5f);
    // Points from the end towards the long side when the face is an end, and the other way when it
    // is a long side. The drops and the texture columns below depend on this.
    const Vector3 along = glm::cross(Math::up, -normal);
    const float half = std::sqrt(c * c + e * e) * 0.5f;
    const float height = size.y * 0.5f;
    const float s = CutDrop();
    // The end of the cut on the long side follows the keel down.
    const float dropPlus = onEnd ? s : 0.0f, dropMinus = onEnd ? 0.0f : s;
    const float uPlus = onEnd ? cutOnSide : cutOnEnd, uMinus = onEnd ? cutOnEnd : cutOnSide;
    const auto at = [&](float x, float y, Vector2 uv) { return Point{centre + along * x + Math::up * y, normal, uv}; };
    Rectangle(mesh, sides, at(half, height, {uPlus, cutTop}), at(half, -height - dropPlus, {uPlus, 0.0f}),
              at(-half, height, {uMinus, cutTop}), at(-half, -height - dropMinus, {uMinus, 0.0f}));
}

}  // namespace Vessa::BBCurve
