#pragma once

// The first versions of the road's cap and link. They cannot continue a neighbour's texture, and their submeshes are
// in another order: top, margin, side, bottom.

#include "gameplay/geometry/MeshStats.h"

namespace Engine {
class Mesh;
}

namespace Vessa::BBCurve {

struct GeneratorTerrainEdge_Old {
    float width = 8.0f;
    float cornerRadius = 1.0f;
    int cornerRezolution = 3;

    MeshStats GenerateMesh(Engine::Mesh& mesh, bool isCollider) const;
};

struct GeneratorTerrainLink_Old {
    float widthIn = 8.0f;
    float widthOut = 5.0f;
    float cornerRadius = 1.0f;
    int cornerRezolution = 3;

    MeshStats GenerateMesh(Engine::Mesh& mesh, bool isCollider) const;
};

}  // namespace Vessa::BBCurve
