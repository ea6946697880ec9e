#pragma once

#include "engine/render/Mesh.h"

/// How many triangles are wound against their vertices' normals, and so invisible from the side that they are lit
/// on. `tolerance` forgives triangles that stand almost edge-on.
inline int CountBackwardTriangles(const Engine::Mesh& mesh, float tolerance = 1e-4f) {
    int count = 0;
    for (const auto& indices : mesh.Read().submeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
            const Vector3 facing = glm::cross(mesh.Read().positions[b] - mesh.Read().positions[a],
                                              mesh.Read().positions[c] - mesh.Read().positions[a]);
            count +=
                glm::dot(facing, mesh.Read().normals[a] + mesh.Read().normals[b] + mesh.Read().normals[c]) < -tolerance;
        }
    }
    return count;
}
