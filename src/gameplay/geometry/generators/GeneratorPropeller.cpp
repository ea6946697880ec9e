/*
 * Builds two separate meshes, a hub about the y axis and one blade that reaches from that axis
 * along +z, each in a detailed form for drawing and a plain one for collision. The drawn hub is a
 * band with two caps. The drawn blade is a patchwork of flat rectangles, listed once for the top,
 * the right and the tip; `Lay` puts them in place and uses the first two lists twice. The blade
 * has no face at its root, z = 0, which lies on the hub's axis.
 */
#include "gameplay/geometry/generators/GeneratorPropeller.h"

#include <array>

#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/RingStrips.h"

namespace Vessa::BBCurve {
namespace {

using namespace RingStrips;

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;
// The hub stands this far out of the blades at each end, so that their faces never fight.
constexpr float hubOverhang = 0.01f;

/// A rectangle on one face of the blade, in that face's own two coordinates, with its texture.
struct Piece {
    int submesh;
    // The first two corners make one edge and the last two the opposite edge, in the same
    // direction. Once placed, the step from the first to the second crossed with the step from the
    // first to the third must point along the face's normal, as it does throughout the lists
    // below, or the rectangle faces inwards.
    std::array<Vector2, 4> corners;
    // Each belongs to the corner of the same index, so the two arrays have to be reordered
    // together.
    std::array<Vector2, 4> uvs;
};

/// Lays pieces on a face: `place` takes a piece's coordinates to the blade's.
template <class Place>
void Lay(EditableMesh& mesh, const std::vector<Piece>& pieces, const Vector3& normal, Place place) {
    for (const Piece& piece : pieces) {
        std::array<Point, 4> points;
        for (size_t i = 0; i < points.size(); ++i) points[i] = {place(piece.corners[i]), normal, piece.uvs[i]};
        Rectangle(mesh, piece.submesh, points[0], points[1], points[2], points[3]);
    }
}

}  // namespace

MeshStats GeneratorPropeller::GenerateMeshHub(Engine::Mesh& mesh, bool isCollider) const {
    return Generate(
        mesh, isCollider, hubSubmeshCount,
        [this](EditableMesh& editMesh) {
            // The collider ends level with the blade's top and bottom, without the overhang, which
            // serves only to keep drawn faces apart. It also has a step count of its own.
            ClosedCylinder(editMesh, 0, hubResolutionCollider, hubDiameter * 0.5f, length * 0.5f);
        },
        [this](EditableMesh& editMesh) { GenerateRendererHub(editMesh); });
}

MeshStats GeneratorPropeller::GenerateMeshBlade(Engine::Mesh& mesh, bool isCollider) const {
    return Generate(
        mesh, isCollider, bladeSubmeshCount, [this](EditableMesh& editMesh) { GenerateColliderBlade(editMesh); },
        [this](EditableMesh& editMesh) { GenerateRendererBlade(editMesh); });
}

void GeneratorPropeller::GenerateRendererHub(EditableMesh& mesh) const {
    const float r = hubDiameter * 0.5f;
    const float l = length * 0.5f;
    const float end = l + hubOverhang;
    const int n = hubResolutionRenderer;
    const float perStep = twoPi * r / static_cast<float>(n);
    const auto ring = [&](float y, float v) {
        return MakeRing(n, r, [&](int i, Vector2 at, Vector2 normal) {
            return Point{{at.x, y, at.y}, {normal.x, 0.0f, normal.y}, {perStep * static_cast<float>(i), v}};
        });
    };
    // The rings stand out by the overhang but v stops at half of `length`, so the texture covers
    // `length` metres whatever the overhang is, stretched a little to reach the ends. u is in
    // metres as well, through `perStep`.
    Band(mesh, hubSide, ring(end, l), ring(-end, -l));

    for (const float sign : {1.0f, -1.0f}) {
        const float y = sign * end;
        const Vector3 normal = sign * Math::up;
        const Ring rim = MakeRing(n, r, [&](int, Vector2 at, Vector2) {
            return Point{{at.x, y, at.y}, normal, {at.x / hubDiameter + 0.5f, at.y / hubDiameter + 0.5f}};
        });
        // One order of points serves both ends, so the last argument turns the cap over for the
        // lower one. Dividing by `hubDiameter` fits the picture once across the face, from 0 to 1.
        Cap(mesh, hubFace, rim, {{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}}, sign > 0.0f);
    }
}

void GeneratorPropeller::GenerateRendererBlade(EditableMesh& mesh) const {
    const float b = border;
    const float l = length * 0.5f;
    const float m = bladeWidth * 0.5f;
    const float bl = bladeLength;
    const float h = hubDiameter * 0.5f + b;  // where the sleeve ends
    // With a hub 1 m across, a border of 0.25 and a blade of 4 m, the sleeve ends at 0.75, the tip
    // band starts at 3.75 and half the decorated length is 1.5. The blade must be longer than the
    // hub's radius and two borders together, or these places change order and the pieces turn
    // over.
    const float t = bl - b;                  // where the tip band starts
    const float g = (t - h) * 0.5f;          // half the decorated length
    // Half of what the borders leave of the width, and below it of the thickness. Both the width
    // and the thickness must be more than two borders, or the middle panels vanish or turn over.
    const float across = (bladeWidth - 2.0f * b) * 0.5f;
    const float along = (length - 2.0f * b) * 0.5f;
    // The texture's columns for borders and its squares for corners; the middles and sleeves are mapped in metres.
    constexpr float edgeOuter = 0.65625f, edgeInner = 0.9375f;
    // The outer value goes to the blade's outline and the inner one to the side that faces the
    // middle, so borders on opposite sides are mirror images of each other.
    constexpr float tipOuter = 0.34375f, tipInner = 0.625f;
    // The corner squares share this column and differ in v: 0.0625 to 0.34375 for the tip, 0.375
    // to 0.65625 for the right and left, 0.6875 to 0.96875 for the top and bottom. The lower value
    // of the column lies on the outline.
    constexpr float cornerFrom = 0.03125f, cornerTo = 0.3125f;

    // Coordinates are x and z. There is no border towards the hub, where the sleeve takes its
    // place; the sleeve's v ends at 0 where the decorated part begins, and the middle's v runs
    // from -1.5 to 1.5 in the example above.
    const std::vector<Piece> top{
        {bladeSleeve, {{{-m, 0}, {-m, h}, {m, 0}, {m, h}}}, {{{-m, -h}, {-m, 0}, {m, -h}, {m, 0}}}},
        {bladeMargins,
         {{{-m, h}, {-m, t}, {b - m, h}, {b - m, t}}},
         {{{edgeOuter, -g}, {edgeOuter, g}, {edgeInner, -g}, {edgeInner, g}}}},
        {bladeMargins,
         {{{m - b, h}, {m - b, t}, {m, h}, {m, t}}},
         {{{edgeInner, -g}, {edgeInner, g}, {edgeOuter, -g}, {edgeOuter, g}}}},
        {bladeMargins,
         {{{m - b, t}, {b - m, t}, {m - b, bl}, {b - m, bl}}},
         {{{tipInner, -across}, {tipInner, across}, {tipOuter, -across}, {tipOuter, across}}}},
        {bladeMargins,
         {{{-m, bl}, {b - m, bl}, {-m, t}, {b - m, t}}},
         {{{cornerFrom, 0.96875f}, {cornerTo, 0.96875f}, {cornerFrom, 0.6875f}, {cornerTo, 0.6875f}}}},
        {bladeMargins,
         {{{m, t}, {m - b, t}, {m, bl}, {m - b, bl}}},
         {{{cornerFrom, 0.6875f}, {cornerTo, 0.6875f}, {cornerFrom, 0.96875f}, {cornerTo, 0.96875f}}}},
        {bladeCenter,
         {{{b - m, h}, {b - m, t}, {m - b, h}, {m - b, t}}},
         {{{-across, -g}, {-across, g}, {across, -g}, {across, g}}}},
    };
    // Coordinates are y and z, with half of `length` in the part that half of `bladeWidth` has on
    // the top. The sleeve and the middle go from +y to -y, where the top's go from -x to +x, since
    // only that order faces outwards here.
    const std::vector<Piece> right{
        {bladeSleeve, {{{l, 0}, {l, h}, {-l, 0}, {-l, h}}}, {{{-l, -h}, {-l, 0}, {l, -h}, {l, 0}}}},
        {bladeMargins,
         {{{l, h}, {l, t}, {l - b, h}, {l - b, t}}},
         {{{edgeOuter, -g}, {edgeOuter, g}, {edgeInner, -g}, {edgeInner, g}}}},
        {bladeMargins,
         {{{b - l, h}, {b - l, t}, {-l, h}, {-l, t}}},
         {{{edgeInner, -g}, {edgeInner, g}, {edgeOuter, -g}, {edgeOuter, g}}}},
        {bladeMargins,
         {{{l - b, bl}, {b - l, bl}, {l - b, t}, {b - l, t}}},
         {{{tipOuter, -g}, {tipOuter, g}, {tipInner, -g}, {tipInner, g}}}},
        {bladeMargins,
         {{{l - b, t}, {l, t}, {l - b, bl}, {l, bl}}},
         {{{cornerTo, 0.375f}, {cornerFrom, 0.375f}, {cornerTo, 0.65625f}, {cornerFrom, 0.65625f}}}},
        {bladeMargins,
         {{{b - l, bl}, {-l, bl}, {b - l, t}, {-l, t}}},
         {{{cornerTo, 0.65625f}, {cornerFrom, 0.65625f}, {cornerTo, 0.375f}, {cornerFrom, 0.375f}}}},
        {bladeCenter,
         {{{l - b, h}, {l - b, t}, {b - l, h}, {b - l, t}}},
         {{{-along, -g}, {-along, g}, {along, -g}, {along, g}}}},
    };
    const float k = along;
    // Coordinates are x and y. The tip has an outline on all four sides, so it takes four corners,
    // four borders and a middle, and no sleeve.
    const std::vector<Piece> tip{
        {bladeMargins,
         {{{-m, l}, {-m, l - b}, {b - m, l}, {b - m, l - b}}},
         {{{cornerFrom, 0.34375f}, {cornerTo, 0.34375f}, {cornerFrom, 0.0625f}, {cornerTo, 0.0625f}}}},
        {bladeMargins,
         {{{-m, b - l}, {-m, -l}, {b - m, b - l}, {b - m, -l}}},
         {{{cornerTo, 0.34375f}, {cornerFrom, 0.34375f}, {cornerTo, 0.0625f}, {cornerFrom, 0.0625f}}}},
        {bladeMargins,
         {{{m - b, l}, {m - b, l - b}, {m, l}, {m, l - b}}},
         {{{cornerFrom, 0.0625f}, {cornerTo, 0.0625f}, {cornerFrom, 0.34375f}, {cornerTo, 0.34375f}}}},
        {bladeMargins,
         {{{m - b, b - l}, {m - b, -l}, {m, b - l}, {m, -l}}},
         {{{cornerTo, 0.0625f}, {cornerFrom, 0.0625f}, {cornerTo, 0.34375f}, {cornerFrom, 0.34375f}}}},
        {bladeMargins,
         {{{b - m, l - b}, {-m, l - b}, {b - m, b - l}, {-m, b - l}}},
         {{{tipInner, k}, {tipOuter, k}, {tipInner, -k}, {tipOuter, -k}}}},
        {bladeMargins,
         {{{m, l - b}, {m - b, l - b}, {m, b - l}, {m - b, b - l}}},
         {{{tipOuter, k}, {tipInner, k}, {tipOuter, -k}, {tipInner, -k}}}},
        {bladeMargins,
         {{{m - b, l - b}, {m - b, l}, {b - m, l - b}, {b - m, l}}},
         {{{tipInner, k}, {tipOuter, k}, {tipInner, -k}, {tipOuter, -k}}}},
        {bladeMargins,
         {{{m - b, -l}, {m - b, b - l}, {b - m, -l}, {b - m, b - l}}},
         {{{tipOuter, k}, {tipInner, k}, {tipOuter, -k}, {tipInner, -k}}}},
        {bladeCenter,
         {{{b - m, l - b}, {b - m, b - l}, {m - b, l - b}, {m - b, b - l}}},
         {{{-k, across}, {k, across}, {-k, -across}, {k, -across}}}},
    };

    // The bottom and the left are the top and the right turned half round the blade's own axis.
    Lay(mesh, top, Math::up, [&](Vector2 at) { return Vector3{at.x, l, at.y}; });
    // Negating both x and y is a half turn, which keeps the corners in their outward order.
    // Negating only one of them would mirror the pieces and turn them inside out; the same holds
    // for the left below.
    Lay(mesh, top, -Math::up, [&](Vector2 at) { return Vector3{-at.x, -l, at.y}; });
    Lay(mesh, right, Math::right, [&](Vector2 at) { return Vector3{m, at.x, at.y}; });
    Lay(mesh, right, -Math::right, [&](Vector2 at) { return Vector3{-m, -at.x, at.y}; });
    Lay(mesh, tip, Math::forward, [&](Vector2 at) { return Vector3{at.x, at.y, bl}; });
}

void GeneratorPropeller::GenerateColliderBlade(EditableMesh& mesh) const {
    const float l = length * 0.5f;
    const float m = bladeWidth * 0.5f;
    const float bl = bladeLength;
    // Takes the corners in the order that `Piece` keeps, so that each face looks outwards. The
    // five faces follow the full outline of the drawn blade, sleeve included, and like it leave
    // the root open.
    const auto face = [&](const Vector3& normal, std::array<Vector3, 4> corners) {
        const Vector2 from{0.0f, 0.0f}, to{1.0f, 1.0f};
        // Corners alternate between the two ends of the texture's diagonal, so these coordinates
        // give the face no usable mapping; the shape alone matters here.
        Rectangle(mesh, 0, {corners[0], normal, from}, {corners[1], normal, to}, {corners[2], normal, from},
                  {corners[3], normal, to});
    };
    face(Math::up, {{{-m, l, 0}, {-m, l, bl}, {m, l, 0}, {m, l, bl}}});
    face(Math::right, {{{m, l, 0}, {m, l, bl}, {m, -l, 0}, {m, -l, bl}}});
    face(-Math::up, {{{m, -l, 0}, {m, -l, bl}, {-m, -l, 0}, {-m, -l, bl}}});
    face(-Math::right, {{{-m, -l, 0}, {-m, -l, bl}, {-m, l, 0}, {-m, l, bl}}});
    face(Math::forward, {{{-m, l, bl}, {-m, -l, bl}, {m, l, bl}, {m, -l, bl}}});
}

}  // namespace Vessa::BBCurve
