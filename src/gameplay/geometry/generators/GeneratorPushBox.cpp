/*
 * Builds the box from its six faces, the bevels between them and eight corner triangles. Each face
 * lays out sixteen points, draws its patches, margins and panel from them, and then adds the
 * bevels along its upper and left edges. The corners come last and rely on the same size and
 * edgeSize, since they fill the gaps left where three bevels end.
 */
#include "gameplay/geometry/generators/GeneratorPushBox.h"

#include "gameplay/geometry/BoxFaces.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/RingStrips.h"

namespace Vessa::BBCurve {
namespace {

using RingStrips::Point;

// Where the parts of the frame lie in its picture: the corner patch, the margin (a strip whose v is stretched to the
// margin's length at the corner's scale) and the bevel (a strip across u).
constexpr float cornerU0 = 0.009765625f, cornerU1 = 0.400390625f, cornerV0 = 0.109375f, cornerV1 = 0.890625f;
// marginUnitsPerCorner is the height of the corner patch in the picture, cornerV1 - cornerV0, and
// has to change along with it.
constexpr float marginU0 = 0.419921875f, marginU1 = 0.810546875f, marginUnitsPerCorner = 0.78125f;
// bevelMetresPerUnit equals bevelU1 - bevelU0, and the two have to change together.
constexpr float bevelU0 = 0.830078125f, bevelU1 = 0.9921875f, bevelMetresPerUnit = 0.162109375f;
constexpr float cornerTipU = 0.84765625f, cornerBaseU = 0.97265625f;

}  // namespace

MeshStats GeneratorPushBox::GenerateMesh(Engine::Mesh& mesh) const {
    EditableMesh editMesh(submeshCount);
    Generate(editMesh);
    editMesh.ExportTo(mesh);
    return editMesh.Stats();
}

void GeneratorPushBox::Generate(EditableMesh& mesh) const {
    for (int face = 0; face < BoxFaces::faceCount; ++face) GenerateFace(mesh, face);
    GenerateCorners(mesh);
}

void GeneratorPushBox::GenerateFace(EditableMesh& mesh, int faceIndex) const {
    const SlabFace face = BoxFaces::Of(faceIndex, size);
    const auto k = BoxFaces::LayoutPoints(face.extent, edgeSize, cornerSize);
    const auto at = [&](int i, Vector2 uv) { return Point{face.At(k[i]), face.normal, uv}; };

    // The points come in fours, one four to a patch: the first is the patch's outer corner and the
    // third its inner one, which the panel shares. Naming them from the outer corner turns the
    // picture with the patch, so its outer corner always gets (cornerU0, cornerV1).
    for (const auto& [a, b, c, d] : {std::array{0, 1, 3, 2}, {4, 5, 7, 6}, {8, 9, 11, 10}, {12, 13, 15, 14}}) {
        RingStrips::Rectangle(mesh, frame, at(a, {cornerU0, cornerV1}), at(b, {cornerU1, cornerV1}),
                              at(c, {cornerU0, cornerV0}), at(d, {cornerU1, cornerV0}));
    }
    // Each margin lies between two neighbouring patches. Its u runs from the face's edge inwards
    // and its v along the margin. With a size of 1, edgeSize 0.1 and cornerSize 0.2 a margin is
    // 0.4 long, so s is 0.78125 and v runs from about -0.28 to 1.28.
    for (const auto& [a, b, c, d] : {std::array{7, 6, 1, 2}, {11, 10, 5, 6}, {15, 14, 9, 10}, {3, 2, 13, 14}}) {
        // The margin's texture keeps the scale of the corner patch.
        const float s = glm::distance(k[a], k[c]) * 0.5f * (marginUnitsPerCorner / cornerSize);
        RingStrips::Rectangle(mesh, frame, at(a, {marginU0, 0.5f + s}), at(b, {marginU1, 0.5f + s}),
                              at(c, {marginU0, 0.5f - s}), at(d, {marginU1, 0.5f - s}));
    }
    // The panel, a unit a metre about the picture's middle.
    const float w = glm::distance(k[2], k[6]) * 0.5f, h = glm::distance(k[2], k[14]) * 0.5f;
    RingStrips::Rectangle(mesh, middle, at(2, {0.5f - w, 0.5f + h}), at(6, {0.5f + w, 0.5f + h}),
                          at(14, {0.5f - w, 0.5f - h}), at(10, {0.5f + w, 0.5f - h}));

    // Two bevels for each of six faces make the box's twelve edges. This counts on the faces being
    // turned so that no edge is the upper or left one of two faces.
    GenerateFaceEdgeUp(mesh, face);
    GenerateFaceEdgeLeft(mesh, face);
}

void GeneratorPushBox::GenerateFaceEdgeUp(EditableMesh& mesh, const SlabFace& face) const {
    // The strip starts on this face at b and ends at top, sunk by e, where the neighbouring face
    // begins. Going e outwards and e inwards is what makes it 45 degrees: with an extent of 1 and
    // e of 0.1 it goes from 0.4 at depth 0 to 0.5 at depth 0.1.
    const float e = edgeSize, a = face.extent.x * 0.5f - e, b = face.extent.y * 0.5f - e, top = face.extent.y * 0.5f;
    const Vector3 normal = Math::Normalized(face.up + face.normal);
    const float s = (face.extent.x - 2.0f * e) * 0.5f / bevelMetresPerUnit;
    const auto at = [&](Vector2 p, float depth, Vector2 uv) {
        return Point{face.At(p) + face.Inward() * depth, normal, uv};
    };
    RingStrips::Rectangle(mesh, frame, at({-a, top}, e, {bevelU0, 0.5f - s}), at({a, top}, e, {bevelU0, 0.5f + s}),
                          at({-a, b}, 0.0f, {bevelU1, 0.5f - s}), at({a, b}, 0.0f, {bevelU1, 0.5f + s}));
}

void GeneratorPushBox::GenerateFaceEdgeLeft(EditableMesh& mesh, const SlabFace& face) const {
    const float e = edgeSize, a = face.extent.x * 0.5f - e, b = face.extent.y * 0.5f - e, side = face.extent.x * 0.5f;
    const Vector3 normal = Math::Normalized(face.normal - face.across);
    const float s = (face.extent.y - 2.0f * e) * 0.5f / bevelMetresPerUnit;
    const auto at = [&](Vector2 p, float depth, Vector2 uv) {
        return Point{face.At(p) + face.Inward() * depth, normal, uv};
    };
    // The points go from bottom to top here, as the upper bevel's go from left to right, so that
    // both strips face outwards.
    RingStrips::Rectangle(mesh, frame, at({-side, -b}, e, {bevelU0, 0.5f - s}), at({-side, b}, e, {bevelU0, 0.5f + s}),
                          at({-a, -b}, 0.0f, {bevelU1, 0.5f - s}), at({-a, b}, 0.0f, {bevelU1, 0.5f + s}));
}

void GeneratorPushBox::GenerateCorners(EditableMesh& mesh) const {
    const Vector3 h = size * 0.5f;
    const float e = edgeSize;
    // The corner's texture is an equilateral triangle, as the corner is.
    const float spread = 0.125f / std::sqrt(3.0f);
    // The three bits of i pick the signs of x, y and z, so 5 is the corner at +x, -y, +z. p1 lies
    // on the box's y side, p2 on its z side and p3 on its x side, with e * sqrt(2) between any two
    // of them.
    for (int i = 0; i < 8; ++i) {
        const Vector3 s{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        const Vector3 normal = s / std::sqrt(3.0f);
        const Point p1{{s.x * (h.x - e), s.y * h.y, s.z * (h.z - e)}, normal, {cornerTipU, 0.5f}};
        const Point p2{{s.x * (h.x - e), s.y * (h.y - e), s.z * h.z}, normal, {cornerBaseU, 0.5f + spread}};
        const Point p3{{s.x * h.x, s.y * (h.y - e), s.z * (h.z - e)}, normal, {cornerBaseU, 0.5f - spread}};
        const int negatives = (s.x < 0) + (s.y < 0) + (s.z < 0);
        // Mirroring the triangle along one axis reverses the way its points run, and a second
        // mirroring restores it. An odd number of negative signs therefore needs p2 and p3 swapped
        // to keep the triangle facing outwards.
        if (negatives % 2 == 0) {
            RingStrips::Triangle(mesh, frame, p1, p2, p3);
        } else {
            RingStrips::Triangle(mesh, frame, p1, p3, p2);
        }
    }
}

}  // namespace Vessa::BBCurve
