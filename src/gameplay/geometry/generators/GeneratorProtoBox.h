#pragma once

// The mesh of a grey box for trying out a course: six plain rectangles round the origin in one submesh, textured in
// metres from each face's top-left corner.

#include "engine/core/Math.h"
#include "gameplay/geometry/MeshStats.h"

namespace Engine {
class Mesh;
}

namespace Vessa {
class EditableMesh;
}

namespace Vessa::BBCurve {

struct GeneratorProtoBox {
    static constexpr int submeshCount = 1;

    MeshStats GenerateMesh(Engine::Mesh& mesh) const;

    Vector3 size{1.0f, 1.0f, 1.0f};
    /// Each shrinks every face by as much on all sides, which leaves the box open; a grey box keeps both at 0.
    float edgeSize = 0.0f;
    float cornerSize = 0.0f;

private:
    void Generate(EditableMesh& mesh) const;
    void GenerateFace(EditableMesh& mesh, int faceIndex) const;
};

}  // namespace Vessa::BBCurve
