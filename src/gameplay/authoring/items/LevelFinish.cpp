/*
 * Fits the finish platform to a fixed width by rebuilding its three body meshes from two source
 * meshes. Init takes those sources from the platform's own renderers before the base Init runs;
 * RefreshShape then reworks fresh copies, sets the trigger's width and moves the two ends against
 * the middle. Bake hands the object over and enters its FinishPlatform in the level.
 */
#include "gameplay/authoring/items/LevelFinish.h"

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/level/FinishPlatform.h"
#include "gameplay/level/Level.h"

namespace Vessa {

using Engine::MeshRenderer;
using Engine::SceneObject;

REGISTER_COMPONENT(LevelFinish);

namespace {

constexpr float middleHalfWidth = 1.41f;
constexpr float triggerWidth = 4.3f;
constexpr float tilesPerMetre = 2.0f;
constexpr size_t tiledSubmesh = 1;

void Replace(const SceneObject& part, const EditableMesh& editMesh, std::string name) {
    const auto mesh = ItemMeshes::Create(std::move(name));
    editMesh.ExportTo(*mesh);
    part.GetComponent<MeshRenderer>()->SetMesh(mesh);
}

/// Runs the middle's tiles on over an end; `side` is -1 on the left and 1 on the right.
EditableMesh TiledEnd(const Engine::Mesh& source, float side) {
    EditableMesh end(source);
    // A source with a single submesh has no tiled part and keeps its own uvs.
    if (end.triangles.size() <= tiledSubmesh) return end;
    for (const int index : end.triangles[tiledSubmesh]) {
        // At x = 1.41 both sides get u = 0; at x = 2.41 the right end gets 2 and the left -2. The
        // value rests on the position alone, so a vertex shared by several triangles may be
        // written more than once.
        end.uvs[index].x = side * tilesPerMetre * (end.vertices[index].x - middleHalfWidth);
    }
    return end;
}

}  // namespace

void LevelFinish::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("originalMeshMiddle", originalMeshMiddle)("originalMeshSide", originalMeshSide);
}

void LevelFinish::Init() {
    const auto platform = LevelObject().GetComponent<FinishPlatform>();
    // Only an empty field is filled. RefreshMeshes replaces the mesh on this renderer, so reading
    // it again later would take a reworked mesh for the source.
    if (!originalMeshMiddle) originalMeshMiddle = platform->bobyMiddle->GetComponent<MeshRenderer>()->GetMesh();
    if (!originalMeshSide) originalMeshSide = platform->bobyEndLeft->GetComponent<MeshRenderer>()->GetMesh();
    PointItem::Init();
}

void LevelFinish::RefreshShape() {
    const auto platform = LevelObject().GetComponent<FinishPlatform>();
    RefreshMeshes(*platform);
    platform->triggerCollider->GetTransform().SetLocalScale({triggerWidth, 1.0f, 1.0f});
    platform->bobyEndLeft->GetTransform().SetLocalPosition(Math::left * middleHalfWidth);
    platform->bobyEndRight->GetTransform().SetLocalPosition(Math::right * middleHalfWidth);
}

void LevelFinish::RefreshMeshes(const FinishPlatform& platform) {
    // Without both sources the old meshes stay, while RefreshShape still goes on to scale the
    // trigger and place the ends.
    if (!originalMeshMiddle || !originalMeshSide) {
        Engine::Log::Error("{}  LevelObject not created", Name());
        return;
    }
    EditableMesh middle(*originalMeshMiddle);
    for (size_t i = 0; i < middle.vertices.size(); ++i) {
        // Each side is drawn out to x = -1.41 or 1.41. The uv follows the moved x, so u runs from
        // -2.82 to 2.82 and the tiles keep their size.
        middle.vertices[i].x = Math::Sign(middle.vertices[i].x) * middleHalfWidth;
        middle.uvs[i].x = tilesPerMetre * middle.vertices[i].x;
    }
    Replace(*platform.bobyMiddle, middle, Name() + "_middle");
    Replace(*platform.bobyEndLeft, TiledEnd(*originalMeshSide, -1.0f), Name() + "_left");
    Replace(*platform.bobyEndRight, TiledEnd(*originalMeshSide, 1.0f), Name() + "_right");
}

void LevelFinish::Bake() {
    GetLevel().finishPlatform = Link<FinishPlatform>(HandOver());
}

}  // namespace Vessa
