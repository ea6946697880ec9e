/*
 * Makes a shoulder outline from the two widths and builds the collider or renderer mesh from it,
 * passing rimRadius and connection only to the latter.
 */
#include "gameplay/geometry/generators/GeneratorTerrainLink.h"

#include "gameplay/geometry/TerrainOutline.h"

namespace Vessa::BBCurve {

GeneratedMesh GeneratorTerrainLink::GenerateMesh(bool isCollider, Engine::Mesh& mesh) const {
    const auto outline = TerrainOutline::Shoulder(widthIn, widthOut, cornerRadius, cornerRezolution);
    return isCollider ? outline.GenerateCollider(mesh) : outline.GenerateRenderer(mesh, rimRadius, connection);
}

}  // namespace Vessa::BBCurve
