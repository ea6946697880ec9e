#pragma once

// The mesh of a moving platform: a slab whose top lies at the origin, its four upright edges cut off at 45°, with a
// frame of corner patches and margins round a middle panel on its top and bottom. It collides as a box.

#include "gameplay/geometry/MeshStats.h"
#include "gameplay/geometry/SlabFace.h"

namespace Engine {
class Mesh;
}

namespace Vessa {
class EditableMesh;
}

namespace Vessa::BBCurve {

struct GeneratorMovingPlatform {
    /// The submeshes, in the order of the theme's moving platform set.
    enum Submesh { faceCorner, faceMargin, faceMiddle, sideCorner, sideMiddle, submeshCount };

    MeshStats GenerateMesh(Engine::Mesh& mesh) const;

    Vector3 size{1.0f, 1.0f, 1.0f};  // width along x, thickness below the origin, length along z
    float edgeSize = 0.25f;          // of the cut on each upright edge
    float cornerSize = 0.6f;         // of the square patches in the corners of the top and bottom

private:
    using Face = SlabFace;

    Face FaceAt(int index) const;
    void GenerateFace(EditableMesh& mesh, const Face& face) const;
    void GenerateSideMiddle(EditableMesh& mesh, const Face& face) const;
    void GenerateSideCorner(EditableMesh& mesh, const Face& face) const;
};

}  // namespace Vessa::BBCurve
