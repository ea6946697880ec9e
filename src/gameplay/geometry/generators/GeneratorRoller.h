#pragma once

// The meshes of a roller: a cylinder round the y axis, centred on the origin, with a band at each end of its round
// side and flat ends.

#include "gameplay/geometry/MeshStats.h"

namespace Engine {
class Mesh;
}

namespace Vessa {
class EditableMesh;
}

namespace Vessa::BBCurve {

struct GeneratorRoller {
    /// The renderer's submeshes, in the order of the theme's roller set.
    enum Submesh { lid, margin, side, submeshCount };

    /// Three submeshes for the renderer; the collider is a plain closed cylinder.
    MeshStats GenerateMesh(Engine::Mesh& mesh, bool isCollider) const;

    float depth = 1.0f;  // along y
    float diameter = 1.0f;
    float marginSize = 0.15f;  // of each end band, and of the rim round each end's disc
    int resolutionRenderer = 24;
    int resolutionCollider = 24;

private:
    void GenerateRenderer(EditableMesh& mesh) const;
    void GenerateCollider(EditableMesh& mesh) const;
};

}  // namespace Vessa::BBCurve
