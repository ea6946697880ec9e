/*
 * Turns the cap's settings into a TerrainOutline and lets it build either mesh; only the
 * renderer's takes the rim radius and connection.
 */
#include "gameplay/geometry/generators/GeneratorTerrainEdge.h"

#include "gameplay/geometry/TerrainOutline.h"

namespace Vessa::BBCurve {

GeneratedMesh GeneratorTerrainEdge::GenerateMesh(bool isCollider, Engine::Mesh& mesh) const {
    const auto outline = TerrainOutline::Cap(width, cornerRadius, cornerRezolution);
    return isCollider ? outline.GenerateCollider(mesh) : outline.GenerateRenderer(mesh, rimRadius, connection);
}

}  // namespace Vessa::BBCurve
