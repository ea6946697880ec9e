/*
 * Lays a slab face by face, from a description of each face by its normal, origin, two directions
 * and extent. The top and bottom are filled with corner fans, margins and a middle panel; each
 * side gets a middle strip and the cut at one of its ends, so that going round the sides makes all
 * four cuts. The pieces meet because each works out the same border points from the same three
 * sizes.
 */
#include "gameplay/geometry/generators/GeneratorMovingPlatform.h"

#include <array>

#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/RingStrips.h"

namespace Vessa::BBCurve {
namespace {

using RingStrips::Point;
using RingStrips::Rectangle;
using RingStrips::Triangle;

// The sides come after the bottom and top, so a loop from 2 up to `faceCount` visits just those
// four.
constexpr int faceCount = 6;
constexpr int bottom = 0, top = 1;

}  // namespace

// On every face the first direction crossed with the second points against the normal, which lets
// one order of corners face outwards on all six; a changed face has to keep this. The sides also
// lead on round the slab: face 2 ends at -x and +z, where face 5 begins.
GeneratorMovingPlatform::Face GeneratorMovingPlatform::FaceAt(int index) const {
    const float x = size.x, y = size.y, z = size.z;
    const Vector3 middle{0.0f, -y * 0.5f, 0.0f};
    switch (index) {
        case bottom: return {-Math::up, {0.0f, -y, 0.0f}, Math::forward, Math::right, {z, x}};
        case top: return {Math::up, Math::zero, Math::right, Math::forward, {x, z}};
        case 2: return {Math::forward, middle + Math::forward * z * 0.5f, -Math::right, Math::up, {x, y}};
        case 3: return {-Math::forward, middle - Math::forward * z * 0.5f, Math::right, Math::up, {x, y}};
        case 4: return {Math::right, middle + Math::right * x * 0.5f, Math::forward, Math::up, {z, y}};
        default: return {-Math::right, middle - Math::right * x * 0.5f, -Math::forward, Math::up, {z, y}};
    }
}

MeshStats GeneratorMovingPlatform::GenerateMesh(Engine::Mesh& mesh) const {
    EditableMesh editMesh(submeshCount);
    GenerateFace(editMesh, FaceAt(bottom));
    GenerateFace(editMesh, FaceAt(top));
    for (int index = 2; index < faceCount; ++index) {
        const Face face = FaceAt(index);
        GenerateSideMiddle(editMesh, face);
        GenerateSideCorner(editMesh, face);
    }
    editMesh.ExportTo(mesh);
    return editMesh.Stats();
}

void GeneratorMovingPlatform::GenerateFace(EditableMesh& mesh, const Face& face) const {
    const float hw = face.extent.x * 0.5f, hh = face.extent.y * 0.5f;
    // Both extents need at least twice `cornerSize`, or the patches overlap and the middle turns
    // over. `cornerSize` must be larger than `edgeSize`, so that the cut stays within its patch.
    const float c = cornerSize, e = edgeSize;
    // Five points in each corner, from the inner corner of its patch round to the cut and back to the border.
    const std::array<Vector2, 20> k{{
        {-hw + c, hh - c},  {-hw, hh - c},  {-hw, hh - e},  {-hw + e, hh},  {-hw + c, hh},
        {hw - c, hh - c},   {hw - c, hh},   {hw - e, hh},   {hw, hh - e},   {hw, hh - c},
        {hw - c, -hh + c},  {hw, -hh + c},  {hw, -hh + e},  {hw - e, -hh},  {hw - c, -hh},
        {-hw + c, -hh + c}, {-hw + c, -hh}, {-hw + e, -hh}, {-hw, -hh + e}, {-hw, -hh + c},
    }};
    const auto at = [&](int i, Vector2 uv) { return Point{face.At(k[i]), face.normal, uv}; };

    // Each patch is a fan; two of them are mirrored, so their fans turn the other way.
    const std::array<Vector2, 5> patch{{{1, 0}, {0, 0}, {0, (c - e) / c}, {e / c, 1}, {1, 1}}};
    // Each row starts at the inner corner and then visits the same places of its patch, so the
    // mirrored rows run backwards through `k`. With a corner of 0.6 and a cut of 0.25, the cut
    // goes from (0, 0.583) to (0.417, 1) in the texture.
    const std::array<std::array<int, 5>, 4> corners{
        {{0, 1, 2, 3, 4}, {5, 9, 8, 7, 6}, {10, 11, 12, 13, 14}, {15, 19, 18, 17, 16}}};
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        const auto& ids = corners[corner];
        const bool mirrored = corner % 2 == 1;
        // Five points make three triangles, each of the inner corner and two neighbours on the
        // outline.
        for (int fan = 1; fan <= 3; ++fan) {
            const Point a = at(ids[0], patch[0]);
            const Point b = at(ids[fan], patch[fan]);
            const Point next = at(ids[fan + 1], patch[fan + 1]);
            mirrored ? Triangle(mesh, faceCorner, a, next, b) : Triangle(mesh, faceCorner, a, b, next);
        }
    }

    // Margins: A and C on the border, B and D on the inner line; a quarter of the texture per metre along them.
    const std::array<std::array<int, 4>, 4> margins{{{6, 5, 4, 0}, {11, 10, 9, 5}, {16, 15, 14, 10}, {1, 0, 19, 15}}};
    for (const auto& ids : margins) {
        // An eighth to either side of 0.5 makes a quarter in all: on a 4 m side with corners of
        // 0.6, the margin is 2.8 m long and v goes from 0.15 to 0.85.
        const float along = glm::distance(k[ids[0]], k[ids[2]]) / 8.0f;
        Rectangle(mesh, faceMargin, at(ids[0], {0, 0.5f + along}), at(ids[1], {1, 0.5f + along}),
                  at(ids[2], {0, 0.5f - along}), at(ids[3], {1, 0.5f - along}));
    }

    // The middle: half the texture per metre, centred.
    const float w = glm::distance(k[0], k[5]) / 4.0f, h = glm::distance(k[0], k[15]) / 4.0f;
    Rectangle(mesh, faceMiddle, at(0, {0.5f - w, 0.5f + h}), at(5, {0.5f + w, 0.5f + h}), at(15, {0.5f - w, 0.5f - h}),
              at(10, {0.5f + w, 0.5f - h}));
}

void GeneratorMovingPlatform::GenerateSideMiddle(EditableMesh& mesh, const Face& face) const {
    // The cuts take `edgeSize` off both ends: with 0.25, a 4 m side keeps 3.5 m and v spans 0.5 ±
    // 0.4375, a quarter per metre as on the margins. u covers the thickness once, whatever that
    // is.
    const float p = (face.extent.x - 2.0f * edgeSize) * 0.5f;
    const float half = face.extent.y * 0.5f;
    const auto at = [&](float x, float y, Vector2 uv) { return Point{face.At({x, y}), face.normal, uv}; };
    const float along = p / 4.0f;
    Rectangle(mesh, sideMiddle, at(p, half, {0, 0.5f + along}), at(p, -half, {1, 0.5f + along}),
              at(-p, half, {0, 0.5f - along}), at(-p, -half, {1, 0.5f - along}));
}

void GeneratorMovingPlatform::GenerateSideCorner(EditableMesh& mesh, const Face& face) const {
    // The cut at the far end of the face's x, which leans half way round to the next face.
    const Vector3 inward = face.Inward();
    // Two perpendicular unit vectors add up to one 1.41 long, hence the scaling back to 1.
    const Vector3 normal = Math::Normalized(face.normal + face.across);
    // The middle of the cut, half of `edgeSize` back from both faces. On a slab 4 m wide and 3 m
    // long with a cut of 0.25, face 2 has it at x = -1.875, z = 1.375, half way between the
    // outline's points (-1.75, 1.5) and (-2, 1.25).
    const Vector3 centre = face.origin + face.across * ((face.extent.x - edgeSize) * 0.5f) + inward * (edgeSize * 0.5f);
    // Leads on towards the next face, so the corners below can come in the same order as in
    // `GenerateSideMiddle`.
    const Vector3 along = glm::cross(Math::up, -normal);
    // The cut is the diagonal of a square with sides of `edgeSize`: 0.25 gives a width of 0.354,
    // and half of it is 0.177.
    const float halfWidth = edgeSize * std::numbers::sqrt2_v<float> * 0.5f;
    const float half = face.extent.y * 0.5f;
    const auto at = [&](float x, float y, Vector2 uv) { return Point{centre + along * x + Math::up * y, normal, uv}; };
    Rectangle(mesh, sideCorner, at(halfWidth, half, {0, 1}), at(halfWidth, -half, {1, 1}), at(-halfWidth, half, {0, 0}),
              at(-halfWidth, -half, {1, 0}));
}

}  // namespace Vessa::BBCurve
