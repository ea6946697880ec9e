#pragma once

// Turns strips into textured triangles, for every generator that sweeps a profile.

#include "gameplay/geometry/MeshStats.h"
#include "gameplay/geometry/Slice3D.h"

namespace Engine {
class Mesh;
}

namespace Vessa {
class EditableMesh;
}

namespace Vessa::BBCurve {

/// How the quads of a strip are split: as they are, or subdivided across and then in two or in four.
enum class Triangulation { None, ZigZag, XCross };

/// How a piece continues the texture of the piece that it is attached to.
struct Connection {
    const Slice3D* connectSlice = nullptr;
    bool stripAdvanceForward = true;
    bool inverseConnect = false;
    float connectDisplacement = 0.0f;  // sideways, in metres
};

/// What a sweep hands back: its size, and its first and last cross-section.
struct GeneratedMesh {
    MeshStats stats{};
    Slice3D slice0{};
    Slice3D slice1{};
};

namespace GeneratorCommon {

void CalculateStripUVs(Strip& strip, const Edge2D& edge2D, const Edge3D* connectEdge, bool advanceForward,
                       bool inverseConnect, float connectDisplacement);
void AddStripToMesh(EditableMesh& editMesh, const Strip& strip, Triangulation triangulation, float rezolution);

/// Textures the strip of a profile's next edge, adds it to the mesh and keeps its two ends in `result`.
void AddStrip(EditableMesh& editMesh, Strip strip, const Edge2D& edge2D, const Connection& connection,
              GeneratedMesh& result, Triangulation triangulation = Triangulation::None, float rezolution = 1.0f);

/// `segments` + 1 evenly spaced points; at least the two ends.
std::vector<Vector3> Split(Vector3 v0, Vector3 v1, int segments);

}  // namespace GeneratorCommon
}  // namespace Vessa::BBCurve
