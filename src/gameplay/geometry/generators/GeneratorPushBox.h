#pragma once

// The mesh of a push box, and of the crates a spawner lets out: a box centred on the origin whose edges are cut by 45
// degree bevels and whose corners by small triangles. Each face is a frame of four square corner patches and four
// margins round a middle panel. The frame, bevels and corners take their texture from fixed parts of one picture
// and form the first submesh; the panels, textured a unit a metre, form the second.

#include "engine/core/Math.h"
#include "gameplay/geometry/MeshStats.h"
#include "gameplay/geometry/SlabFace.h"

namespace Engine {
class Mesh;
}

namespace Vessa {
class EditableMesh;
}

namespace Vessa::BBCurve {

struct GeneratorPushBox {
    enum Submesh { frame, middle, submeshCount };

    MeshStats GenerateMesh(Engine::Mesh& mesh) const;

    Vector3 size{1.0f, 1.0f, 1.0f};  // extents along x, y and z
    float edgeSize = 0.1f;           // of the bevels, on each of the two faces they join
    float cornerSize = 0.2f;         // of the square patches in a face's corners; the margins need it above 0

private:
    void Generate(EditableMesh& mesh) const;
    void GenerateFace(EditableMesh& mesh, int faceIndex) const;
    void GenerateFaceEdgeUp(EditableMesh& mesh, const SlabFace& face) const;
    void GenerateFaceEdgeLeft(EditableMesh& mesh, const SlabFace& face) const;
    void GenerateCorners(EditableMesh& mesh) const;
};

}  // namespace Vessa::BBCurve
