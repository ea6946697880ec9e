/*
 * Builds road caps and links from an outline mirrored from its right half. Each generator gives a
 * temporary OutlineMesher the stations of a TerrainOutline and the hubs for the top, then calls
 * Generate once. The mesher adds one surface after another to its EditableMesh and exports them
 * into the caller's mesh. A collider takes a plain flat top, where the renderer gets a fanned top
 * and a margin; both get walls and a bottom.
 */
#include "gameplay/geometry/generators/SupersededGenerators.h"

#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/LevelEditorConfig.h"
#include "gameplay/geometry/TerrainOutline.h"

namespace Vessa::BBCurve {
namespace {

using LevelEditorConfig::terrainHeight;
using LevelEditorConfig::terrainMargin;

enum Submesh { Top, Margin, Side, Bottom, SubmeshCount };

/// Builds a piece from its whole outline, which runs from the left joint round the front to the right one.
class OutlineMesher {
public:
    /// `hubs` holds, for each corner of the right half, the x about which the top fans out on the joint.
    OutlineMesher(const TerrainOutline& half, const std::vector<float>& hubs) {
        const auto& stations = half.Stations();
        for (size_t i = 0; i < stations.size(); ++i) {
            const auto& [position, normal, advance] = stations[i];
            // The stations are shared out evenly among the hubs by integer division: with 8
            // stations and 2 hubs, i = 0 to 3 take hub 0 and 4 to 7 take hub 1.
            outline.push_back({{-position.x, 0.0f, position.y},
                               {-normal.x, 0.0f, normal.y},
                               {-hubs[i * hubs.size() / stations.size()], 0.0f, 0.0f}});
        }
        constexpr Vector3 mirror{-1.0f, 1.0f, 1.0f};
        // Going backwards makes entry i the mirror image of entry size - 1 - i, which AddFace
        // relies on to pair the two sides.
        for (size_t i = stations.size(); i-- > 0;) {
            outline.push_back({outline[i].outer * mirror, outline[i].normal * mirror, outline[i].hub * mirror});
        }
    }

    MeshStats Generate(Engine::Mesh& mesh, bool isCollider, bool stretchBottom) {
        if (isCollider) {
            // AddFace files this top under Bottom as well, so Top and Margin stay empty in a
            // collider mesh.
            AddFace(0.0f, Math::up, [](const Vector3& point) { return Vector2(point.x, point.z); });
        } else {
            AddTop();
            AddBand(Margin, terrainMargin, [](const Rim& rim) { return std::pair(rim.Inner(), Math::up); });
        }
        AddBand(Side, terrainHeight,
                [](const Rim& rim) { return std::pair(rim.outer + Math::down * terrainHeight, rim.normal); });
        const float width = -2.0f * outline.front().outer.x;
        // Stretched, each row spans u from 0 to 1. Otherwise u follows x: at width 8, x = -2.5
        // gives 0.1875.
        AddFace(-terrainHeight, Math::down, [&](const Vector3& point) {
            return Vector2(stretchBottom ? static_cast<float>(point.x > 0.0f) : point.x / width + 0.5f,
                           point.z / width);
        });
        return editMesh.ExportTo(mesh);
    }

private:
    struct Rim {
        Vector3 outer;
        Vector3 normal;
        Vector3 hub;

        Vector3 Inner() const { return outer - normal * terrainMargin; }
    };

    void AddTop() {
        constexpr float scale = LevelEditorConfig::terrainUVScale;
        const float span = glm::distance(outline.front().Inner(), outline.back().Inner());
        const int first = editMesh.AddVertex(outline.front().Inner(), Math::up, {0.0f, 0.0f});
        const int last = editMesh.AddVertex(outline.back().Inner(), Math::up, {span * scale, 0.0f});
        const auto add = [&](const Vector3& point) {
            return editMesh.AddVertex(point, Math::up, editMesh.CalculateUV(point, first, last, scale));
        };
        int hub = add(outline.front().hub);
        int previous = first;
        for (size_t i = 1; i < outline.size(); ++i) {
            // The right end was added before the loop, since CalculateUV needs both ends as its
            // reference; it is reused here, not added twice.
            const int current = i + 1 == outline.size() ? last : add(outline[i].Inner());
            // Where the fan's centre moves, an extra triangle fills the gap between the old hub,
            // the last border point and the new hub. Hubs that coincide, as when a cap is exactly
            // two radii wide, need none.
            if (outline[i].hub != outline[i - 1].hub) {
                const int nextHub = add(outline[i].hub);
                editMesh.AddTriangle(hub, previous, nextHub, Top);
                hub = nextHub;
            }
            editMesh.AddTriangle(hub, previous, current, Top);
            previous = current;
        }
    }

    /// From the outline to the far border that `farSide` gives, with its normal.
    void AddBand(Submesh submesh, float breadth, std::pair<Vector3, Vector3> (*farSide)(const Rim&)) {
        float v = 0.0f;
        Vector3 previousMiddle;
        for (const Rim& rim : outline) {
            const auto [far, normal] = farSide(rim);
            const Vector3 middle = (rim.outer + far) / 2.0f;
            const bool isFirst = &rim == &outline.front();
            // v grows by 1 for each breadth travelled along the band's middle line, a compromise
            // between the longer and shorter border on a corner.
            v += isFirst ? 0.0f : glm::distance(previousMiddle, middle) / breadth;
            previousMiddle = middle;
            const int near = editMesh.AddVertex(rim.outer, normal, {0.0f, v});
            editMesh.AddVertex(far, normal, {1.0f, v});
            if (!isFirst) AddQuad(near - 2, submesh == Margin, submesh);
        }
    }

    /// Quads between each point of the outline and its mirror image.
    template <class MapUV>
    void AddFace(float height, const Vector3& normal, MapUV mapUV) {
        for (size_t i = 0; i < outline.size() / 2; ++i) {
            const int first = editMesh.NextVertexIndex();
            for (const Rim& rim : {outline[i], outline[outline.size() - 1 - i]}) {
                editMesh.AddVertex(rim.outer + Math::up * height, normal, mapUV(rim.outer));
            }
            // The first pair has nothing behind it; later the previous pair sits at first - 2, as
            // each pass adds exactly two vertices.
            if (i > 0) AddQuad(first - 2, normal.y > 0.0f, Bottom);
        }
    }

    /// Between two pairs of vertices; `isLeftFirst` says how each pair is seen from the front.
    void AddQuad(int first, bool isLeftFirst, Submesh submesh) {
        editMesh.AddQuad(first, first + (isLeftFirst ? 2 : 1), first + 3, first + (isLeftFirst ? 1 : 2), submesh);
    }

    std::vector<Rim> outline;
    EditableMesh editMesh{SubmeshCount};
};

}  // namespace

MeshStats GeneratorTerrainEdge_Old::GenerateMesh(Engine::Mesh& mesh, bool isCollider) const {
    // One hub for each half: at width 8 and radius 1 the fans centre on x = -3 and x = 3.
    return OutlineMesher(TerrainOutline::Cap(width, cornerRadius, cornerRezolution), {width / 2.0f - cornerRadius})
        .Generate(mesh, isCollider, false);
}

MeshStats GeneratorTerrainLink_Old::GenerateMesh(Engine::Mesh& mesh, bool isCollider) const {
    // The first half of the stations fans about the wide end's hub, the rest about the narrow
    // road's inner border, 2.5 less the margin by default.
    return OutlineMesher(TerrainOutline::Shoulder(widthIn, widthOut, cornerRadius, cornerRezolution),
                         {widthIn / 2.0f - cornerRadius, widthOut / 2.0f - terrainMargin})
        .Generate(mesh, isCollider, true);
}

}  // namespace Vessa::BBCurve
