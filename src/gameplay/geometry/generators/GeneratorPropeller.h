#pragma once

// The meshes of a propeller: a hub round the y axis, centred on the origin, and one blade that runs from the axis
// along +z, which the item places once for each of its blades. Every blade shares the one mesh.

#include "gameplay/geometry/MeshStats.h"

namespace Engine {
class Mesh;
}

namespace Vessa {
class EditableMesh;
}

namespace Vessa::BBCurve {

struct GeneratorPropeller {
    /// The renderer's submeshes, in the order of the theme's propeller set.
    enum HubSubmesh { hubFace, hubSide, hubSubmeshCount };
    enum BladeSubmesh { bladeCenter, bladeMargins, bladeSleeve, bladeSubmeshCount };

    /// The width of a blade's border, and of the sleeve that shows past the hub.
    static constexpr float border = 0.15f;

    /// Two submeshes for the renderer; the collider is a closed cylinder.
    MeshStats GenerateMeshHub(Engine::Mesh& mesh, bool isCollider) const;
    /// Three submeshes for the renderer; the collider is the blade's box without its root face.
    MeshStats GenerateMeshBlade(Engine::Mesh& mesh, bool isCollider) const;

    float length = 1.0f;  // of the hub and the blades, along y
    float hubDiameter = 1.0f;
    float bladeWidth = 1.0f;   // along x
    float bladeLength = 3.0f;  // along z, from the axis
    int hubResolutionRenderer = 24;
    int hubResolutionCollider = 12;

private:
    void GenerateRendererHub(EditableMesh& mesh) const;
    void GenerateRendererBlade(EditableMesh& mesh) const;
    void GenerateColliderBlade(EditableMesh& mesh) const;
};

}  // namespace Vessa::BBCurve
