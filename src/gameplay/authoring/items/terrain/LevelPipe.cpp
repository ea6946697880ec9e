/*
 * Supplies the pipe and the half-pipe with their materials, their mesh makers and their links to
 * the runtime parts. LevelPiece asks for the makers on each refresh and may call them again much
 * later, so each one captures its generator, resolution and backbone shape by value and never the
 * piece. On baking, the concrete piece sets up its runtime part first, then TubePiece sets the
 * layer, and LevelPiece hands the object over last.
 */
#include "gameplay/authoring/items/terrain/LevelPipe.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "foundation/game/Tags.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/generators/GeneratorHalfPipe.h"
#include "gameplay/geometry/generators/GeneratorPipe.h"
#include "gameplay/terrain/HalfPipe.h"
#include "gameplay/terrain/Pipe.h"

namespace Vessa {

using namespace BBCurve;

REGISTER_COMPONENT(LevelPipe);
REGISTER_COMPONENT(LevelHalfPipe);

// Pipe and half-pipe share one item type, so LevelPiece's test for a joint, which compares types,
// lets either continue the other's texture.
TubePiece::TubePiece(std::string_view label, std::string_view logName)
    : BackbonePiece({.label = label, .layer = Layers::Obstacle, .type = ItemType::pipe}, logName) {}

void TubePiece::Describe(Engine::Fields& fields) {
    BackbonePiece::Describe(fields);
    fields("outsideResolutionRenderer", outsideResolutionRenderer)("outsideResolutionCollider",
                                                                   outsideResolutionCollider);
}

void TubePiece::Bake() {
    // The piece is edited on the Obstacle layer and changes here, before the base's Bake hands the
    // object over.
    LevelObject().SetLayer(Layers::TerrainStatic);
    BackbonePiece::Bake();
}

void LevelPipe::Describe(Engine::Fields& fields) {
    TubePiece::Describe(fields);
    fields("appearance", appearance);
}

ItemMeshes::Materials LevelPipe::GetRendererMaterials() const {
    return ItemMeshes::Of(Theme().pipe);
}

Engine::Asset<Engine::PhysicsMaterial> LevelPipe::GetPhysicsMaterial() const {
    return ItemMeshes::LoadPhysicsMaterial("Pipe");
}

// LevelPiece asks for this with `farther` at 1 for the mesh itself and at 2, 8 and 32 for its
// coarser forms.
LevelPiece::MeshMaker LevelPipe::RendererMeshMaker(float farther) const {
    return [generator = GeneratorWith<GeneratorPipe>(RendererSettings({})), resolution = outsideResolutionRenderer,
            shape = BackboneShape(backbone), farther](const Connection& connection, Engine::Mesh& mesh) {
        // The captured generator is const within the lambda and serves every call, so the joint
        // goes into a copy.
        GeneratorPipe joined = generator;
        joined.settings.connection = connection;
        return joined.GenerateRendererMesh(resolution, Backbone(shape), mesh, farther);
    };
}

// Takes no notice of the connection: a collider has no texture to continue, and LevelPiece passes
// an empty one.
LevelPiece::MeshMaker LevelPipe::ColliderMeshMaker() const {
    return [generator = GeneratorWith<GeneratorPipe>(ColliderSettings()), resolution = outsideResolutionCollider,
            shape = BackboneShape(backbone)](const Connection&, Engine::Mesh& mesh) {
        return generator.GenerateColliderMesh(resolution, Backbone(shape), mesh);
    };
}

void LevelPipe::Bake() {
    LevelObject().SetTag(Tags::PIPE);
    // Renderer() adds a renderer if the object has none, so the link has one to point at.
    Link<Pipe>(LevelObject()).theRenderer = Renderer();
    TubePiece::Bake();
}

void LevelHalfPipe::Describe(Engine::Fields& fields) {
    TubePiece::Describe(fields);
    fields("arcAngle", arcAngle);
}

ItemMeshes::Materials LevelHalfPipe::GetRendererMaterials() const {
    const auto& set = Theme().terrainNormal;
    // A half-pipe wears the top material of the theme's normal terrain, not the pipe's; without
    // that set it gets an empty list.
    return set ? ItemMeshes::Materials{set->top} : ItemMeshes::Materials{};
}

Engine::Asset<Engine::PhysicsMaterial> LevelHalfPipe::GetPhysicsMaterial() const {
    return ItemMeshes::LoadPhysicsMaterial("HalfPipe");
}

LevelPiece::MeshMaker LevelHalfPipe::RendererMeshMaker(float farther) const {
    auto generator = GeneratorWith<GeneratorHalfPipe>(RendererSettings({}));
    // GeneratorWith fills only what both generators share, so the arc is set here.
    // ColliderMeshMaker must set the same one, or balls would roll on another shape than the one
    // drawn.
    generator.arcAngle = arcAngle;
    return [generator, resolution = outsideResolutionRenderer, shape = BackboneShape(backbone), farther](
               const Connection& connection, Engine::Mesh& mesh) {
        GeneratorHalfPipe joined = generator;
        joined.settings.connection = connection;
        return joined.GenerateRendererMesh(resolution, Backbone(shape), mesh, farther);
    };
}

LevelPiece::MeshMaker LevelHalfPipe::ColliderMeshMaker() const {
    auto generator = GeneratorWith<GeneratorHalfPipe>(ColliderSettings());
    generator.arcAngle = arcAngle;
    return [generator, resolution = outsideResolutionCollider, shape = BackboneShape(backbone)](const Connection&,
                                                                                                Engine::Mesh& mesh) {
        return generator.GenerateColliderMesh(resolution, Backbone(shape), mesh);
    };
}

void LevelHalfPipe::Bake() {
    auto& halfPipe = Link<HalfPipe>(LevelObject());
    halfPipe.theRenderer = Renderer();
    // Unlike a pipe, a half-pipe links its collider too. LevelPiece's Bake then switches that same
    // collider off.
    halfPipe.theCollider = Collider();
    TubePiece::Bake();
}

}  // namespace Vessa
