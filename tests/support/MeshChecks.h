#pragma once

#include "engine/render/Mesh.h"

/// How many triangles are wound against their vertices' normals, and so invisible from the side that they are lit
/// on. `tolerance` forgives triangles that stand almost edge-on.
inline int CountBackwardTriangles(const Engine::Mesh& mesh, float tolerance = 1e-4f) {
    int count = 0;
    for (const auto& indices : mesh.submeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
            const Vector3 facing =
                glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
            count += glm::dot(facing, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < -tolerance;
        }
    }
    return count;
}
