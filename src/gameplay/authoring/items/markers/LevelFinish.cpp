/*
 * Rebuilds a finish platform's three meshes to a fixed road width. Init keeps the source meshes,
 * and each RefreshShape builds new ones from them: the middle is stretched, and the ends are
 * retiled and moved out to meet it. Bake then gives the level the finished platform. HasParts
 * guards the way, because the mesh helpers use the parts and their renderers unchecked.
 */
#include "gameplay/authoring/items/markers/LevelFinish.h"

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/ends/FinishPlatform.h"

namespace Vessa {

using Engine::MeshRenderer;
using Engine::SceneObject;

REGISTER_COMPONENT(LevelFinish);

namespace {

constexpr float middleHalfWidth = 1.41f;
constexpr float triggerWidth = 4.3f;
constexpr float tilesPerMetre = 2.0f;
constexpr size_t tiledSubmesh = 1;

bool HasParts(const FinishPlatform* platform) {
    return platform && platform->bobyMiddle && platform->bobyEndLeft && platform->bobyEndRight &&
           platform->bobyMiddle->GetComponent<MeshRenderer>() && platform->bobyEndLeft->GetComponent<MeshRenderer>() &&
           platform->bobyEndRight->GetComponent<MeshRenderer>();
}

Engine::Asset<Engine::Mesh> MeshOf(const SceneObject& part) {
    return part.GetComponent<MeshRenderer>()->GetMesh();
}

void Replace(const SceneObject& part, const EditableMesh& editMesh, std::string name) {
    // The result goes into a new mesh, so the source stays as it was and can be stretched afresh
    // at the next refresh.
    const auto mesh = ItemMeshes::Create(std::move(name));
    editMesh.ExportTo(*mesh);
    part.GetComponent<MeshRenderer>()->SetMesh(mesh);
}

/// Runs the middle's tiles on over an end; `side` is -1 on the left and 1 on the right.
EditableMesh TiledEnd(const Engine::Mesh& source, float side) {
    EditableMesh end(source);
    // A mesh without a second submesh has no tiles to run on and is returned unchanged.
    if (end.triangles.size() <= tiledSubmesh) return end;
    for (const int index : end.triangles[tiledSubmesh]) {
        // The value depends only on the vertex's position, so a vertex shared by several triangles
        // gets the same one each time. A vertex at x 1.41 gets 0; one at 2.41 gets 2 on the right
        // and -2 on the left.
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
    // The sources must be taken before a refresh puts built meshes on the parts, or the next
    // stretch would start from a stretched mesh. Sources that are already set are kept.
    if (const auto platform = LevelObject().GetComponent<FinishPlatform>(); HasParts(platform)) {
        if (!originalMeshMiddle) originalMeshMiddle = MeshOf(*platform->bobyMiddle);
        // The left end's mesh serves as the source for both ends.
        if (!originalMeshSide) originalMeshSide = MeshOf(*platform->bobyEndLeft);
    }
    PointItem::Init();
}

void LevelFinish::RefreshShape() {
    // Without its source meshes the platform cannot be fitted to the road, so it is not built at all.
    if (!originalMeshMiddle || !originalMeshSide) {
        DestroyLevelObject();
        if (!FindLevelObject()) Engine::Log::Error("{}  LevelObject not created", Name());
        return;
    }
    const auto platform = LevelObject().GetComponent<FinishPlatform>();
    if (!HasParts(platform)) {
        Engine::Log::Error("{}: the finish platform lacks its middle or its ends", Name());
        return;
    }
    RefreshMeshes(*platform);
    if (platform->triggerCollider) platform->triggerCollider->GetTransform().SetLocalScale({triggerWidth, 1.0f, 1.0f});
    // The middle reaches from -1.41 to 1.41, so the ends are put at exactly those two places.
    platform->bobyEndLeft->GetTransform().SetLocalPosition(Math::left * middleHalfWidth);
    platform->bobyEndRight->GetTransform().SetLocalPosition(Math::right * middleHalfWidth);
}

void LevelFinish::RefreshMeshes(const FinishPlatform& platform) {
    EditableMesh middle(*originalMeshMiddle);
    for (size_t i = 0; i < middle.vertices.size(); ++i) {
        // Only the sign of x is kept, so each vertex off the centre line lands on an edge,
        // whatever the source's width. The edges then get texture coordinates of -2.82 and 2.82,
        // which is 5.64 tiles across.
        middle.vertices[i].x = Math::Sign(middle.vertices[i].x) * middleHalfWidth;
        middle.uvs[i].x = tilesPerMetre * middle.vertices[i].x;
    }
    Replace(*platform.bobyMiddle, middle, Name() + "_middle");
    Replace(*platform.bobyEndLeft, TiledEnd(*originalMeshSide, -1.0f), Name() + "_left");
    Replace(*platform.bobyEndRight, TiledEnd(*originalMeshSide, 1.0f), Name() + "_right");
}

void LevelFinish::Bake() {
    // RefreshShape destroys the object when a source mesh is missing, and then there is nothing to
    // hand over.
    if (DestroyedLevelObject()) return;
    GetLevel().finishPlatform = Link<FinishPlatform>(HandOver());
}

}  // namespace Vessa
