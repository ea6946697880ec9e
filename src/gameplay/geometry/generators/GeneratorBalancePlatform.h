#pragma once

// The mesh of a balance platform: a long slab with a flat top at half its middle height, whose underside is a shallow
// keel, deepest in the middle of its length, and whose four upright corners are cut off. Its top and bottom have side
// strips round a middle panel. It collides as a box.

#include "gameplay/geometry/MeshStats.h"
#include "gameplay/geometry/SlabFace.h"

namespace Engine {
class Mesh;
}

namespace Vessa {
class EditableMesh;
}

namespace Vessa::BBCurve {

struct GeneratorBalancePlatform {
    /// The submeshes, in the order of the theme's balance platform set.
    enum Submesh { sides, middle, submeshCount };

    MeshStats GenerateMesh(Engine::Mesh& mesh) const;

    Vector3 size{1.0f, 1.0f, 1.0f};  // width across the axle, thickness at the ends, length along z
    float middleHeight = 1.0f;       // thickness in the middle of the length
    float edgeSize = 0.6f;           // of the side strips, and of each corner's cut across
    float cornerSize = 0.25f;        // of each corner's cut along

private:
    SlabFace FaceAt(int index) const;
    /// How far the keel has dropped at the corners' cuts, and in the middle.
    float CutDrop() const;
    float KeelDepth() const { return middleHeight - size.y; }

    void GenerateFace(EditableMesh& mesh, int index) const;
    void GenerateEnd(EditableMesh& mesh, const SlabFace& face) const;
    void GenerateLongSide(EditableMesh& mesh, const SlabFace& face) const;
    void GenerateCorner(EditableMesh& mesh, const SlabFace& face, bool onEnd) const;
};

}  // namespace Vessa::BBCurve
