#pragma once

// The mesh of a grey ramp for trying out a course: a wedge filling the lower half of a box round the origin, its
// slope rising from the bottom of the front (+z) to the top of the back. The renderer's faces are textured in metres;
// the collider has the same faces and no texture.

#include "engine/core/Math.h"
#include "gameplay/geometry/MeshStats.h"

namespace Engine {
class Mesh;
}

namespace Vessa {
class EditableMesh;
}

namespace Vessa::BBCurve {

struct GeneratorProtoRamp {
    MeshStats GenerateRenderMesh(Engine::Mesh& mesh) const { return GenerateInto(mesh, false); }
    MeshStats GenerateColliderMesh(Engine::Mesh& mesh) const { return GenerateInto(mesh, true); }

    Vector3 size{1.0f, 1.0f, 1.0f};  // of the box the wedge fills

private:
    MeshStats GenerateInto(Engine::Mesh& mesh, bool isCollider) const;
    void Generate(EditableMesh& mesh, bool isCollider) const;
};

}  // namespace Vessa::BBCurve
