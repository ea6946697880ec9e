/*
 * Supplies the makers of the drawn mesh and the collider for the extruded terrain, the edge and
 * the link. LevelTerrain is swept along its backbone and has coarser forms; the other two are
 * built from widths and a corner radius and have none. Each maker holds its generator by value,
 * with the sizes of the moment it was made, so a changed field takes effect only through new
 * makers.
 */
#include "gameplay/authoring/items/terrain/LevelTerrain.h"

#include "gameplay/geometry/generators/GeneratorTerrain.h"
#include "gameplay/geometry/generators/GeneratorTerrainEdge.h"
#include "gameplay/geometry/generators/GeneratorTerrainLink.h"

namespace Vessa {

using namespace BBCurve;
using LevelEditorConfig::terrainRimRadius;

REGISTER_COMPONENT(LevelTerrain);
REGISTER_COMPONENT(LevelTerrainEdge);
REGISTER_COMPONENT(LevelTerrainLink);

LevelPiece::MeshMaker LevelTerrain::RendererMeshMaker(float farther) const {
    GeneratorTerrain generator;
    generator.settings = RendererSettings({});
    generator.backboneAlign = backboneHAlign;
    // Given to the drawn mesh alone; the collider's generator keeps its own default.
    generator.rimRadius = terrainRimRadius;
    return [generator, shape = BackboneShape(backbone), farther](const Connection& connection, Engine::Mesh& mesh) {
        // The maker can be called again for another joint, so the connection goes into a copy and
        // the captured generator stays as it was.
        GeneratorTerrain joined = generator;
        joined.settings.connection = connection;
        return joined.GenerateRendererMesh(Backbone(shape), mesh, farther);
    };
}

LevelPiece::MeshMaker LevelTerrain::ColliderMeshMaker() const {
    GeneratorTerrain generator;
    generator.settings = ColliderSettings();
    generator.backboneAlign = backboneHAlign;
    return [generator, shape = BackboneShape(backbone)](const Connection&, Engine::Mesh& mesh) {
        return generator.GenerateColliderMesh(Backbone(shape), mesh);
    };
}

// The corner has two resolutions: `meshCornerRezolution` goes to the drawn mesh and
// `colliderCornerRezolution` to the collider.
void CorneredPiece::Describe(Engine::Fields& fields) {
    Paved::Describe(fields);
    fields("cornerRadius", cornerRadius)("meshCornerRezolution", meshCornerRezolution);
    fields("colliderCornerRezolution", colliderCornerRezolution);
}

// The relative position plays no part: each end is a single point. With a Length() of 4 the end is
// at (0, 0, 4), turned to face outwards; any other index, the start included, gives the default
// point.
OrientedPoint CorneredPiece::GetLocalSurfacePoint(int surfaceIndex, Vector2) {
    return surfaceIndex == Surfaces::end ? Surfaces::Turned({Math::forward * Length(), Math::identity})
                                         : OrientedPoint{};
}

void LevelTerrainEdge::Describe(Engine::Fields& fields) {
    CorneredPiece::Describe(fields);
    fields("width", width);
}

// One empty maker is enough for KeepCoarserForms to keep no coarser forms at all, so the mesh is
// drawn in full at every distance.
LevelPiece::MeshMaker LevelTerrainEdge::RendererMeshMaker(float farther) const {
    // A corner is laid by its own steps, the same from any distance.
    if (farther > 1.0f) return {};
    return [generator = GeneratorTerrainEdge{width, cornerRadius, meshCornerRezolution, terrainRimRadius}](
               const Connection& connection, Engine::Mesh& mesh) {
        GeneratorTerrainEdge joined = generator;
        joined.connection = connection;
        return joined.GenerateMesh(false, mesh);
    };
}

LevelPiece::MeshMaker LevelTerrainEdge::ColliderMeshMaker() const {
    // The rim radius is left out of the list, so the generator's default holds. The width and the
    // corner radius must match those of the drawn mesh, or the two would part.
    return [generator = GeneratorTerrainEdge{width, cornerRadius, colliderCornerRezolution}](
               const Connection&, Engine::Mesh& mesh) { return generator.GenerateMesh(true, mesh); };
}

void LevelTerrainLink::Describe(Engine::Fields& fields) {
    CorneredPiece::Describe(fields);
    fields("widthIn", widthIn)("widthOut", widthOut);
}

// As with the edge, an empty maker for any `farther` above 1 means that there are no coarser
// forms.
LevelPiece::MeshMaker LevelTerrainLink::RendererMeshMaker(float farther) const {
    if (farther > 1.0f) return {};
    return [generator = GeneratorTerrainLink{widthIn, widthOut, cornerRadius, meshCornerRezolution, terrainRimRadius}](
               const Connection& connection, Engine::Mesh& mesh) {
        GeneratorTerrainLink joined = generator;
        joined.connection = connection;
        return joined.GenerateMesh(false, mesh);
    };
}

LevelPiece::MeshMaker LevelTerrainLink::ColliderMeshMaker() const {
    // The flag is true for the collider and false for the drawn mesh; one GenerateMesh serves
    // both.
    return [generator = GeneratorTerrainLink{widthIn, widthOut, cornerRadius, colliderCornerRezolution}](
               const Connection&, Engine::Mesh& mesh) { return generator.GenerateMesh(true, mesh); };
}

}  // namespace Vessa
