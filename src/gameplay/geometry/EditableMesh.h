#pragma once

// The growable mesh that every generator writes into, and exports when it is done.

#include <initializer_list>
#include <vector>

#include "engine/render/Mesh.h"
#include "gameplay/geometry/MeshStats.h"

namespace Vessa {

class EditableMesh {
public:
    explicit EditableMesh(int subMeshCount);
    explicit EditableMesh(const Engine::Mesh& originalMesh);

    MeshStats Stats() const;
    int NextVertexIndex() const { return static_cast<int>(vertices.size()); }

    /// The three ways to add a vertex return its index.
    int AddVertex(Vector3 position, Vector3 normal, Vector2 uv);
    int AddVertexMedian(std::initializer_list<int> vertexIndices);
    int AddVertexLerp(int vertexIndex0, int vertexIndex1, float lerpFactor);

    /// Corners go clockwise, seen from the front.
    void AddTriangle(int vertexIndex0, int vertexIndex1, int vertexIndex2, int submeshIndex);
    void AddQuad(int vertexIndex0, int vertexIndex1, int vertexIndex2, int vertexIndex3, int submeshIndex);

    Vector3 GetVertex(int vertexIndex) const { return vertices[vertexIndex]; }
    Vector3 GetNormal(int vertexIndex) const { return normals[vertexIndex]; }
    Vector2 GetUV(int vertexIndex) const { return uvs[vertexIndex]; }
    std::vector<int> GetSubmeshesContainingVertex(int vertexIndex) const;

    /// Continues the texture of the edge between two vertices to a point beside it.
    Vector2 CalculateUV(Vector3 vertexPosition, int neighbour1Index, int neighbour2Index, float uvScale) const;

    /// Replaces the content of `mesh`.
    MeshStats ExportTo(Engine::Mesh& mesh) const;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors32;
    std::vector<std::vector<int>> triangles;  // one index list for each submesh

private:
    std::vector<Engine::Finish> finishes;  // of a copied model, passed on as they are
};

}  // namespace Vessa
