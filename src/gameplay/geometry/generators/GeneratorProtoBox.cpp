/*
 * Draws each face of the box as one rectangle between points 2, 6, 10 and 14 of the face layout,
 * collecting all six in an editable mesh that is then exported.
 */
#include "gameplay/geometry/generators/GeneratorProtoBox.h"

#include "gameplay/geometry/BoxFaces.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/RingStrips.h"

namespace Vessa::BBCurve {

MeshStats GeneratorProtoBox::GenerateMesh(Engine::Mesh& mesh) const {
    EditableMesh editMesh(submeshCount);
    Generate(editMesh);
    editMesh.ExportTo(mesh);
    return editMesh.Stats();
}

void GeneratorProtoBox::Generate(EditableMesh& mesh) const {
    for (int face = 0; face < BoxFaces::faceCount; ++face) GenerateFace(mesh, face);
}

void GeneratorProtoBox::GenerateFace(EditableMesh& mesh, int faceIndex) const {
    const SlabFace face = BoxFaces::Of(faceIndex, size);
    const auto k = BoxFaces::LayoutPoints(face.extent, edgeSize, cornerSize);
    // Measured between the laid-out points, so the texture keeps its scale when a face shrinks: a
    // 3 by 2 face gives 3 and 2, or 2.8 and 1.8 at an edgeSize of 0.1.
    const float w = glm::distance(k[2], k[6]), h = glm::distance(k[2], k[14]);
    const auto at = [&](int i, Vector2 uv) { return RingStrips::Point{face.At(k[i]), face.normal, uv}; };
    RingStrips::Rectangle(mesh, 0, at(2, {0.0f, 0.0f}), at(6, {w, 0.0f}), at(14, {0.0f, h}), at(10, {w, h}));
}

}  // namespace Vessa::BBCurve
