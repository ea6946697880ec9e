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
    /// Far more than any shape that is drawn needs (the test slope's checks and stripes, the largest, take a few
    /// hundred thousand on the way): painting or subdividing finer asks for work without end, and throws
    /// `std::length_error`.
    static constexpr size_t mostCutTriangles = 1'000'000;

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
    };
    using Brush = std::function<void(Vertex&)>;

    /// Winds the triangle to face the way that its normals do. One without area is dropped.
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// Joins rows of `columns` vertices each into a sheet.
    void AddGrid(const std::vector<Vertex>& vertices, size_t columns);
    MeshBuilder& Append(const MeshBuilder& other);

    MeshBuilder& Transform(const Matrix4& matrix);
    /// Moves every point through a smooth function; the normals follow.
    MeshBuilder& Deform(const std::function<Vector3(Vector3)>& move);
    MeshBuilder& Subdivide(float longestEdge);
    /// Gives every triangle its own flat normal.
    MeshBuilder& Facet();
    MeshBuilder& SetSubmesh(int submesh);

    MeshBuilder& Paint(const Brush& brush);
    /// Cuts the triangles along the region's border, so that the paint has a crisp edge.
    MeshBuilder& Paint(const Region& region, const Brush& brush);

    /// The longest side of the box round all triangles.
    float Extent() const;
    /// Welds equal vertices.
    std::shared_ptr<Mesh> Build() const;

private:
    struct Triangle {
        std::array<Vertex, 3> corners;
        int submesh = 0;
    };

    /// Cuts every triangle along the planes that cross it, and paints the pieces inside.
    void PaintBetweenPlanes(const Region& region, const std::vector<Slices>& border, const Brush& brush);
    /// Cuts along the border where it runs straight across each triangle, after refining the triangles where not.
    void PaintAlongCurves(const std::function<float(Vector3)>& distance, const Brush& brush);
    /// Halves edges until `shouldSplit` wants no more. Neighbours agree on a shared edge, so no cracks open.
    void SplitEdges(const std::function<bool(Vector3, Vector3)>& shouldSplit);
    /// Splits each edge that is given a length, the longest first. Edge i runs from corner i to the next.
    static void Halve(const Triangle& triangle, const std::array<float, 3>& lengths, std::vector<Triangle>& pieces);

    std::vector<Triangle> triangles;
};

}  // namespace Engine
