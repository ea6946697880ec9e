/*
 * Stretches a barrier mesh to the width asked for, keeping its stripes the same size, and fits a
 * box collider to it. The barrier is the level object's first child; RefreshShape gives it a new
 * mesh made from an untouched source, and Bake hands over that child as a static obstacle. If the
 * barrier or the source is missing, RefreshShape destroys the level object and logs an error.
 */
#include "gameplay/authoring/items/LevelRoadblock.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/obstacles/Roadblock.h"

namespace Vessa {
namespace {

constexpr std::string_view templateMesh = "Models/Level/Roadblocks#Roadblock";
constexpr Vector3 blockCenter{0.0f, 0.75f, 0.0f};
constexpr float blockHeight = 1.5f;  // m
constexpr float blockDepth = 0.7f;   // m
// For a unit normal this takes in directions up to about 26 degrees off the x axis.
constexpr float endFace = 0.9f;      // of a normal along x: the faces at the ends
constexpr float stripesPerMetre = 0.5f;

}  // namespace

REGISTER_COMPONENT(LevelRoadblock);

void LevelRoadblock::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("size", size)("originalMeshSerialized", originalMeshSerialized);
}

Engine::SceneObject* LevelRoadblock::Barrier() {
    auto& levelTransform = LevelObject().GetTransform();
    // The barrier is known by its place as first child, not by name, so nothing may be put before
    // it.
    return levelTransform.ChildCount() > 0 ? &levelTransform.Child(0).Object() : nullptr;
}

void LevelRoadblock::Stretch(EditableMesh& barrier, float width) {
    for (size_t v = 0; v < barrier.vertices.size(); ++v) {
        Vector3& at = barrier.vertices[v];
        // For a width of 4 the vertices go to x = 2 or -2, with u at 1 and -1. Any vertex between
        // the ends would be pulled to one of them as well.
        at.x = at.x >= 0.0f ? width * 0.5f : -width * 0.5f;
        // All vertices of an end face share one x, so a u taken from it would smear the texture
        // there; these keep their own. Without normals, no vertex counts as an end.
        const bool end = v < barrier.normals.size() && std::abs(barrier.normals[v].x) >= endFace;
        if (!end && v < barrier.uvs.size()) barrier.uvs[v].x = at.x * stripesPerMetre;
    }
}

void LevelRoadblock::RefreshShape() {
    // Loaded only while the field is empty, so a mesh already stored in the item takes precedence
    // over the template.
    if (!originalMeshSerialized) originalMeshSerialized = Engine::Assets::TryLoad<Engine::Mesh>(templateMesh);
    Engine::SceneObject* barrier = Barrier();
    if (!originalMeshSerialized || !barrier) {
        // Without its barrier there is nothing to stretch: it stops here, rather than copy what is not there.
        Engine::DestroyImmediate(LevelObject());
        return Engine::Log::Error("{}  LevelObject not created", Name());
    }
    // The stretch works on a copy, so each refresh starts from the source's own uvs and normals.
    EditableMesh copy(*originalMeshSerialized);
    Stretch(copy, size);
    auto mesh = ItemMeshes::Create(fmt::format("roadblock {}", instanceId));
    meshStats = copy.ExportTo(*mesh);
    auto& renderer = barrier->GetOrAddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    auto& collider = barrier->GetOrAddComponent<Engine::BoxCollider>();
    // Centred at half its height of 1.5, the box stands on y = 0.
    collider.SetCenter(blockCenter);
    collider.SetSize({size, blockHeight, blockDepth});
    // If the theme has no roadblock entry, the renderer keeps the materials it has.
    if (Theme().roadblock) renderer.SetSharedMaterials({Theme().roadblock->main});
}

void LevelRoadblock::Bake() {
    Engine::SceneObject* found = Barrier();
    // With no barrier nothing is linked or handed over; the bake of this item ends with the
    // message.
    if (!found) return Engine::Log::Error("{}  LevelObject not created", Name());
    Engine::SceneObject& barrier = *found;
    auto& roadblock = Link<Roadblock>(barrier);
    roadblock.theRenderer = barrier.GetComponent<Engine::MeshRenderer>();
    if (const auto collider = barrier.GetComponent<Engine::BoxCollider>()) collider->SetEnabled(false);
    HandOver(barrier);
    barrier.SetStatic(true);
    barrier.SetLayer(Layers::Obstacle);
}

}  // namespace Vessa
