#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

/// Triangles that are shaped, painted and joined before they become one mesh. `Shapes` makes the first ones.
class MeshBuilder {
public:
    /// The most triangles that a shape may hold, with room above the largest that is drawn (the test slope's checks
    /// and stripes, about 190 000). A shape, a copy or a refinement that would pass it throws `std::length_error`, as
    /// does a cut, before it starts where it can be counted first.
    static constexpr size_t mostTriangles = 250'000;

    struct Vertex {
        Vector3 position{0};
        Vector3 normal{0, 1, 0};
        Vector2 uv{0};
        Color color{1, 1, 1, 1};
        Finish finish{};
    };
    /// Parallel planes on which `dot(normal, p)` is one of the offsets, or, given a period, differs from one by whole
    /// periods.
    struct Slices {
        Vector3 normal{0, 1, 0};
        std::vector<float> offsets;
        float period = 0.0f;
    };
    /// A part of space, as the distance to its border: negative inside.
    struct Region {
        std::function<float(Vector3)> distance;
        /// Where the whole border lies on planes, they are given, and the triangles are cut along them alone.
        std::optional<std::vector<Slices>> flatBorder;
        /// Whether the border covers each of those planes all across, as between stripes: refining along it then
        /// costs more triangles than cutting along them, and is not tried.
        bool isAllBorder = false;
        /// What one distance costs, in the simple measures that it takes: one for each copy and each point of a line
        /// or an outline, two for each seam.
        size_t cost = 1;
    };
    using Brush = std::function<void(Vertex&)>;

    /// Winds the triangle to face the way that its normals do. One without area is dropped.
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// Joins rows of `columns` vertices each into a sheet.
    void AddGrid(const std::vector<Vertex>& vertices, size_t columns);
    MeshBuilder& Append(const MeshBuilder& other);
    MeshBuilder& Append(MeshBuilder&& other);

    MeshBuilder& Transform(const Matrix4& matrix);
    /// Moves every point through a smooth function; the normals follow.
    MeshBuilder& Deform(const std::function<Vector3(Vector3)>& move);
    /// Halves the edges longer than `longestEdge`; throws `std::length_error` if that would make more than `most`
    /// triangles.
    MeshBuilder& Subdivide(float longestEdge, size_t most = mostTriangles);
    /// Gives every triangle its own flat normal.
    MeshBuilder& Facet();
    MeshBuilder& SetSubmesh(int submesh);

    MeshBuilder& Paint(const Brush& brush);
    /// Cuts the triangles along the region's border, so that the paint has a crisp edge; throws `std::length_error`
    /// if that would make more than `most` triangles, before the work where it can be counted first.
    MeshBuilder& Paint(const Region& region, const Brush& brush, size_t most = mostTriangles);

    [[nodiscard]] size_t TriangleCount() const { return triangles.size(); }
    /// The longest side of the box round all triangles.
    float Extent() const;
    /// Welds equal vertices.
    std::shared_ptr<Mesh> Build() const;

private:
    /// Corners are places in `vertices`, which triangles share: a cut shape holds many times the triangles of the
    /// one it was cut from, and whole vertices in each would take four times the room.
    template <size_t words>
    class VertexTable;

    struct Triangle {
        std::array<uint32_t, 3> corners;
        int submesh = 0;
    };

    /// The size of the box round all triangles.
    Vector3 Size() const;
    void AddCorners(uint32_t a, uint32_t b, uint32_t c, int submesh = 0);
    uint32_t AddVertex(const Vertex& vertex);
    /// Cuts every triangle along the planes that cross it, and paints the pieces inside; false, before any work, when
    /// the pieces could pass `most` triangles.
    bool PaintBetweenPlanes(const Region& region, const std::vector<Slices>& border, const Brush& brush, float onPlane,
                            size_t most);
    /// Cuts along the border where it runs straight across each triangle, after refining the triangles where not;
    /// false, with the triangles half cut, once they would pass `most`.
    bool PaintAlongCurves(const std::function<float(Vector3)>& distance, const Brush& brush, size_t most);
    /// Paints the corners of the triangles marked inside; a vertex that an unpainted triangle shares is copied.
    void PaintInside(const std::vector<uint8_t>& inside, const Brush& brush);
    /// Halves edges until `shouldSplit` wants no more; it is not asked about edges shorter than `shortest`. Neighbours
    /// agree on a shared edge, so no cracks open. False, with the triangles half split, once they would pass `most`.
    bool SplitEdges(const std::function<bool(Vector3, Vector3)>& shouldSplit, float shortest, size_t most);
    /// Splits each edge that is given a length, the longest first. Edge i runs from corner i to the next.
    void Halve(const Triangle& triangle, const std::array<float, 3>& lengths, std::vector<Triangle>& pieces,
               VertexTable<2>& middles);

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
};

}  // namespace Engine
