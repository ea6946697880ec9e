#pragma once

// The meshes of a swinging hammer: a round head at the end of a handle that hangs from a hinge. The hinge's pivot is
// the origin, y its axis; the handle hangs down along -z and the head lies along x.

#include <string>

#include "gameplay/geometry/MeshStats.h"

namespace Engine {
class Mesh;
}

namespace Vessa {
class EditableMesh;
}

namespace Vessa::BBCurve {

struct GeneratorHammer {
    /// The renderer's submeshes, in the order of the theme's hammer set.
    enum Submesh { body, collar, face, handle, handleLink, hinge, submeshCount };

    /// Six submeshes for the renderer; the collider is the head alone.
    MeshStats GenerateMesh(Engine::Mesh& mesh, bool isCollider) const;
    /// Names the meshes after the sizes that shaped them. The numbers are written with a point whatever the machine's
    /// language, so that a level names its meshes alike wherever it was edited.
    std::string GetFingerPrint() const;
    /// The same hammer with fewer steps round its head, handle and hinge, for `farther` times the distance that the
    /// full one is laid for (`laidFor`): one of `Engine::Mesh::coarserSteps`.
    GeneratorHammer Coarser(float farther) const;

    /// How near the full hammer is drawn. Its head's 24 steps keep its outline within half a pixel of the round from
    /// 6 m on, in the game's camera (711 pixels a metre at 1 m), but the slanting stripes round the head bend at each
    /// step: with half the steps, the bends showed on a head 26 m off, 14 pixels across its radius, and not on those
    /// from 75 m on.
    static constexpr float laidFor = 10.0f;

    float handleDiameter = 0.25f;  // also the hinge's radius and half its length
    float hammerLength = 5.0f;     // from the pivot to the far side of the head
    float headDiameter = 1.0f;
    float headLength = 2.0f;
    float handleLinkLength = 0.666f;  // how far the collar rises above the head
    float handleLinkDiameter = 0.4f;
    int headResolution = 24;
    float headMargin = 0.5f;  // width of each end band of the head
    int handleResolution = 8;
    int hingeResolution = 24;

private:
    void GenerateRenderer(EditableMesh& mesh) const;
    void GenerateCollider(EditableMesh& mesh) const;
};

}  // namespace Vessa::BBCurve
