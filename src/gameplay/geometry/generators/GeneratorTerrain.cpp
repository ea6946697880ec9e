/*
 * Describes the terrain's cross-section as edges, which the base class extrudes along the
 * backbone: walls, margins with a rounded rim, a top and a bottom for drawing, and a plain
 * four-cornered loop for the collider. Points hold a relative part that grows with the node's
 * width and an offset in metres that does not. The lids build their outline from the same margin
 * points and put them through the same fade and transform, so that they meet the ends of the
 * sides.
 */
#include "gameplay/geometry/generators/GeneratorTerrain.h"

#include <algorithm>
#include <cmath>

#include "gameplay/geometry/EditableMesh.h"

namespace Vessa::BBCurve {

using LevelEditorConfig::terrainHeight;
using LevelEditorConfig::terrainMargin;

namespace {

// A wall and a margin each show their texture once across, less a hair so that it does not wrap round.
constexpr float almostWhole = 0.99f;
constexpr float wallUVScale = almostWhole / terrainHeight;
constexpr float marginUVScale = almostWhole / terrainMargin;
constexpr int rimSteps = 3;

constexpr Vector2 left{-1.0f, 0.0f};
constexpr Vector2 right{1.0f, 0.0f};
constexpr Vector2 middle{0.0f, 0.0f};
constexpr Vector2 up{0.0f, 1.0f};
constexpr Vector2 underside{0.0f, -terrainHeight};

Edge2D LeftBand(int submesh, std::vector<Point2D> points, float uScale, float vScale, std::string_view tag = {}) {
    return {.tag = tag,
            .subMeshIndex = submesh,
            .uvMapping = UVMapping::LengthwiseCenter,
            .uvScale = {uScale, vScale},
            .reverseMirroing = true,
            .points = std::move(points)};
}

// The rim is a quarter circle round (rimRadius, -rimRadius), from the wall at 0 degrees to the top
// at 90 in steps of 30. It gives four points, or a single one at the corner when the radius is 0,
// and the margin's inner point follows. rimRadius has to stay below terrainMargin, or that last
// point falls back behind the rim.
Edge2D LeftMargin(float rimRadius) {
    std::vector<Point2D> points;
    for (int i = rimRadius > 0.0f ? 0 : rimSteps; i <= rimSteps; ++i) {
        const float angle = glm::radians(90.0f) * static_cast<float>(i) / rimSteps;
        // The last normal is set outright, since a cosine of 90 degrees in floats is not quite 0
        // and the rim should end level with the top.
        const Vector2 normal = i == rimSteps ? up : Vector2{-std::cos(angle), std::sin(angle)};
        points.push_back({left, (Vector2{1.0f, -1.0f} + normal) * rimRadius, normal});
    }
    points.push_back({left, {terrainMargin, 0.0f}, up});

    // The rim is measured along its straight pieces, as it is drawn: each spans 30 degrees, so its
    // chord is 2r * sin(15 degrees). A radius of 0.3 gives about 0.155 a piece.
    const float chord = 2.0f * rimRadius * std::sin(glm::radians(45.0f) / rimSteps);
    const float length = terrainMargin - rimRadius + chord * rimSteps;
    return LeftBand(GeneratorTerrain::Margins, std::move(points), almostWhole / length, marginUVScale,
                    EdgeTags::marginLeft);
}

// Makes the right-hand edge from a left-hand one. Mirroring alone would turn the edge inside out,
// so the points are reversed as well, and u changes sign with them. The tag is replaced, not kept:
// without an argument the copy has an empty one.
Edge2D Mirrored(Edge2D edge, std::string_view tag = {}) {
    edge.tag = tag;
    edge.uvScale.x = -edge.uvScale.x;
    std::reverse(edge.points.begin(), edge.points.end());
    for (Point2D& point : edge.points) {
        point.relativePosition.x = -point.relativePosition.x;
        point.offsetPosition.x = -point.offsetPosition.x;
        point.normal2D.x = -point.normal2D.x;
    }
    return edge;
}

// The points must be three, with the middle of the face at index 1, which the texture is centred
// on.
Edge2D Face(int submesh, std::string_view tag, std::vector<Point2D> points) {
    return {.tag = tag,
            .subMeshIndex = submesh,
            .uvMapping = UVMapping::VirtualCentered,
            .uvScale = Vector2{LevelEditorConfig::terrainUVScale},
            .virtualCenterIndex = 1,
            .points = std::move(points)};
}

}  // namespace

GeneratedMesh GeneratorTerrain::GenerateRendererMesh(const Backbone& backbone, Engine::Mesh& mesh,
                                                     float farther) const {
    const GeneratorCommon::RingTolerance sparing = GeneratorCommon::DrawnRingsFrom(farther);
    // The tolerance applies to the drawn mesh alone; the collider is generated without one and
    // does not change with `farther`.
    return GenerateMesh(backbone, GetRendererSlice(rimRadius), mesh, &sparing);
}

GeneratedMesh GeneratorTerrain::GenerateColliderMesh(const Backbone& backbone, Engine::Mesh& mesh) const {
    return GenerateMesh(backbone, GetColliderSlice(), mesh);
}

Slice2D GeneratorTerrain::GetRendererSlice(float rimRadius) {
    // The wall stops rimRadius below the top, just where the margin's first point lies with the
    // same normal, so the shading runs on smoothly into the rim.
    const Edge2D wall = LeftBand(Sides, {{left, underside, left}, {left, {0.0f, -rimRadius}, left}},
                                 almostWhole / (terrainHeight - rimRadius), wallUVScale);
    const Edge2D margin = LeftMargin(rimRadius);
    return {
        SubmeshCount,
        {wall, Mirrored(wall), margin, Mirrored(margin, EdgeTags::marginRight),
         Face(Top, EdgeTags::top, {{left, right * terrainMargin, up}, {}, {right, left * terrainMargin, up}}),
         Face(Bottom, EdgeTags::bottom, {{right, underside, -up}, {middle, underside, -up}, {left, underside, -up}})}};
}

Slice2D GeneratorTerrain::GetColliderSlice() {
    // No point here has a sideways offset, so ApplyFade leaves the collider's outline as it is.
    // The normals point diagonally out of the corners.
    return {.edges = {{.tag = EdgeTags::loop,
                       .points = {{left, middle, left + up},
                                  {right, middle, right + up},
                                  {right, underside, right - up},
                                  {left, underside, left - up}}}}};
}

Vector3 GeneratorTerrain::TransformPoint2D(const Point2D& point, const BackboneNode& node) const {
    // A relative x of -1 or 1 is a side of the terrain, and backboneAlign shifts the whole slice
    // by half widths. With no shift, a width of 4 and an offset of 0.5 put a left point at -1.5.
    const float x = (point.relativePosition.x - static_cast<float>(backboneAlign)) * node.width / 2.0f;
    return node.TransformPoint({Vector2{x, point.relativePosition.y} + point.offsetPosition, 0.0f});
}

Point2D GeneratorTerrain::ApplyFade(const Point2D& point, const BackboneNode& node) const {
    // Only the points that bound a margin are set in from the sides.
    Point2D faded = point;
    float& inset = faded.offsetPosition.x;
    // On a narrow node the two margins meet in the middle instead of crossing: at a width of 1,
    // neither is set in by more than 0.5. The abs keeps the bounds in order for a negative width.
    inset = std::clamp(inset, -std::abs(node.width) / 2.0f, std::abs(node.width) / 2.0f);

    const auto margin = point.relativePosition.x < 0.0f ? &EndFades::marginLeft : &EndFades::marginRight;
    // The two distances add up to the whole length, so a fade never takes more than half of it and
    // the rear and front fades do not overlap.
    const float fadeLength =
        std::min(LevelEditorConfig::terrainFadeLength, (node.distanceTo0 + node.distanceTo1) / 2.0f);
    // The margin narrows to nothing at the end itself: a quarter of the way into the fade it has a
    // quarter of its width. Rear is the end at distance 0, front the other.
    if (settings.fadeRear.*margin) {
        inset *= std::min(node.distanceTo0 / fadeLength, 1.0f);
    }
    if (settings.fadeFront.*margin) {
        inset *= std::min(node.distanceTo1 / fadeLength, 1.0f);
    }
    return faded;
}

void GeneratorTerrain::CreateLid(const Lid& lid, EditableMesh& editMesh) const {
    // Half a lid fans out from the middle of its lower edge: up the wall, over the rim and in to the middle.
    std::vector<Point2D> outline = LeftMargin(rimRadius).points;
    outline.insert(outline.begin(), Point2D{left, underside});
    // The margin's inner point gives way to the middle of the top edge, so the half lid reaches
    // the centre.
    outline.back() = {};

    const float cornerV = lid.rim.points.front().uv.y;
    // The lid's texture is scaled by the terrain's height in both directions: with a width of 4
    // and a height of 2, v changes by 1 between corner and middle. Both halves start from the same
    // cornerV, so the picture is mirrored about the middle.
    const float middleV = cornerV + lid.facing * lid.textureSense * lid.node.width / 2.0f / terrainHeight;
    for (const float mirror : {1.0f, -1.0f}) {
        const auto add = [&](Point2D point) {
            const Vector2 uv{1.0f + point.offsetPosition.y / terrainHeight,
                             point.relativePosition == middle ? middleV : cornerV};
            // The mirroring comes before ApplyFade, which tells the left margin from the right by
            // the sign of the relative x.
            point.relativePosition.x *= mirror;
            point.offsetPosition.x *= mirror;
            return editMesh.AddVertex(TransformPoint2D(ApplyFade(point, lid.node), lid.node), lid.Normal(), uv);
        };
        const int hub = add({middle, underside});
        for (const Point2D& point : outline) add(point);
        // Relies on the outline's vertices following the hub without a gap. A rounded rim gives
        // six of them and five triangles, a square one three and two. The mirrored half swaps its
        // corners to face the same way.
        for (int corner = hub + 1; corner + 1 < editMesh.NextVertexIndex(); ++corner) {
            lid.AddTriangle(editMesh, mirror > 0.0f ? corner : corner + 1, mirror > 0.0f ? corner + 1 : corner, hub);
        }
    }
}

}  // namespace Vessa::BBCurve
