/*
 * Builds the meshes of three kinds of terrain piece: one that follows a backbone, an edge with one
 * width, and a link with a width in and a width out. Each fills a generator from its fields, once
 * for the renderer and once for the collider, and the generator writes into the mesh it is handed.
 * The edge and the link share their corner fields and their surface point through CorneredPiece.
 */
#include "gameplay/authoring/items/LevelTerrain.h"

#include "gameplay/geometry/generators/GeneratorTerrain.h"
#include "gameplay/geometry/generators/GeneratorTerrainEdge.h"
#include "gameplay/geometry/generators/GeneratorTerrainLink.h"

namespace Vessa {

using namespace BBCurve;
using LevelEditorConfig::terrainRimRadius;

REGISTER_COMPONENT(LevelTerrain);
REGISTER_COMPONENT(LevelTerrainEdge);
REGISTER_COMPONENT(LevelTerrainLink);

GeneratedMesh LevelTerrain::GenerateRendererMesh(const Connection& connection, Engine::Mesh& mesh) const {
    GeneratorTerrain generator;
    generator.settings = RendererSettings(connection);
    generator.backboneAlign = backboneHAlign;
    generator.rimRadius = terrainRimRadius;
    return generator.GenerateRendererMesh(backbone, mesh);
}

// Neither the connection nor the rim radius is passed on here, so the generator's own default
// stands for the rim.
GeneratedMesh LevelTerrain::GenerateColliderMesh(Engine::Mesh& mesh) const {
    GeneratorTerrain generator;
    generator.settings = ColliderSettings();
    generator.backboneAlign = backboneHAlign;
    return generator.GenerateColliderMesh(backbone, mesh);
}

void CorneredPiece::Describe(Engine::Fields& fields) {
    Paved::Describe(fields);
    fields("cornerRadius", cornerRadius)("meshCornerRezolution", meshCornerRezolution);
    fields("colliderCornerRezolution", colliderCornerRezolution);
}

// Only the end surface has a point, Length() ahead of the origin; any other index gets a default
// one.
OrientedPoint CorneredPiece::GetLocalSurfacePoint(int surfaceIndex, Vector2) {
    return surfaceIndex == Surfaces::end ? Surfaces::Turned({Math::forward * Length(), Math::identity})
                                         : OrientedPoint{};
}

void LevelTerrainEdge::Describe(Engine::Fields& fields) {
    CorneredPiece::Describe(fields);
    fields("width", width);
}

GeneratedMesh LevelTerrainEdge::GenerateRendererMesh(const Connection& connection, Engine::Mesh& mesh) const {
    // The values go in by position, so their order has to follow the generator's.
    return GeneratorTerrainEdge{width, cornerRadius, meshCornerRezolution, terrainRimRadius, connection}.GenerateMesh(
        false, mesh);
}

GeneratedMesh LevelTerrainEdge::GenerateColliderMesh(Engine::Mesh& mesh) const {
    // The collider has its own corner resolution, so its corners can be coarser than the drawn
    // ones.
    return GeneratorTerrainEdge{width, cornerRadius, colliderCornerRezolution}.GenerateMesh(true, mesh);
}

void LevelTerrainLink::Describe(Engine::Fields& fields) {
    CorneredPiece::Describe(fields);
    fields("widthIn", widthIn)("widthOut", widthOut);
}

GeneratedMesh LevelTerrainLink::GenerateRendererMesh(const Connection& connection, Engine::Mesh& mesh) const {
    return GeneratorTerrainLink{widthIn, widthOut, cornerRadius, meshCornerRezolution, terrainRimRadius, connection}
        .GenerateMesh(false, mesh);
}

GeneratedMesh LevelTerrainLink::GenerateColliderMesh(Engine::Mesh& mesh) const {
    return GeneratorTerrainLink{widthIn, widthOut, cornerRadius, colliderCornerRezolution}.GenerateMesh(true, mesh);
}

}  // namespace Vessa
