// The controller's merging of meshes, for the editing tools.

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/game/Tags.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/meshes/LevelCombineMeshesHandler.h"
#include "gameplay/obstacles/platforms/BalancePlatform.h"
#include "gameplay/terrain/TemporaryTerrain.h"
#include "gameplay/terrain/Terrain.h"

namespace Vessa {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Objects = std::vector<Ref<SceneObject>>;

constexpr int terrainSubmeshes = 4;  // sides, top sides, top, bottom

/// The parts of a conveyor that stay where they are, as its template names them.
constexpr auto conveyorStatics =
    std::to_array<std::string_view>({"Conveyor Step Front", "Conveyor Step Back", "Conveyor Lid Front Left",
                                     "Conveyor Lid Front Right", "Conveyor Lid Back Left", "Conveyor Lid Back Right"});

/// A piece of plain road that still draws itself, in the theme's normal set: the pieces that can share its four
/// materials. Those already merged are left out, so that merging again makes nothing.
bool IsPlainRoad(const SceneObject& object) {
    const Ref<Terrain> terrain = object.GetComponent<Terrain>();
    return terrain && terrain->appearance == TerrainAppearance::Normal && !object.GetComponent<TemporaryTerrain>() &&
           !object.CompareTag(Tags::SLIPPERY) && object.GetComponent<Engine::MeshRenderer>();
}

/// The active objects at and under the transform, depth first.
void ListActive(const Engine::Transform& transform, Objects& list) {
    SceneObject& object = transform.Object();
    if (!object.IsActiveSelf()) return;
    list.emplace_back(object);
    for (const Engine::Transform* child : transform.Children()) ListActive(*child, list);
}

Objects ActiveAtAndUnder(const Engine::Transform& transform) {
    Objects list;
    ListActive(transform, list);
    return list;
}

struct Entry {
    Engine::Asset<Engine::Mesh> mesh;
    int submesh = 0;
    Matrix4 matrix{1.0f};
};

/// One submesh for each entry, or all in one. An entry whose mesh lacks its submesh adds nothing; unmerged, it keeps
/// an empty submesh, so that the submeshes still match the materials one for one.
Engine::Asset<Engine::Mesh> Filled(const std::vector<Entry>& entries, bool merge) {
    std::vector<Engine::Mesh::Piece> pieces;
    std::vector<size_t> placed;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (!entry.mesh || entry.submesh < 0 || entry.submesh >= static_cast<int>(entry.mesh->Read().submeshes.size()))
            continue;
        pieces.push_back({.mesh = entry.mesh.get(), .submesh = entry.submesh, .matrix = entry.matrix});
        placed.push_back(i);
    }
    Engine::Asset<Engine::Mesh> mesh = Engine::Mesh::Combine(pieces, merge);
    if (merge) {
        if (mesh->Edit().submeshes.empty()) mesh->Edit().submeshes.emplace_back();
    } else {
        std::vector<std::vector<uint32_t>> submeshes(entries.size());
        for (size_t i = 0; i < placed.size(); ++i) submeshes[placed[i]] = std::move(mesh->Edit().submeshes[i]);
        mesh->Edit().submeshes = std::move(submeshes);
    }
    mesh->Changed();
    return mesh;
}

SceneObject& Pack(const Objects& objects, const std::function<int(size_t)>& subMeshOf, std::string name,
                  bool mergeSubMeshes) {
    SceneObject& packed = SceneObject::Create(std::move(name));
    auto& renderer = packed.AddComponent<Engine::MeshRenderer>();
    std::vector<Entry> entries;
    Engine::Renderer::Materials materials;
    Ref<Engine::MeshRenderer> first;
    for (size_t i = 0; i < objects.size(); ++i) {
        const Ref<Engine::MeshRenderer> source =
            objects[i] ? objects[i]->GetComponent<Engine::MeshRenderer>() : nullptr;
        // An object that draws nothing adds nothing: it is neither entered nor copied into the scene.
        if (!source || !source->GetMesh()) continue;
        if (!first) first = source;
        entries.push_back({source->GetMesh(), subMeshOf(i), objects[i]->GetTransform().LocalToWorld()});
        materials.push_back(source->SharedMaterial(0));
    }
    renderer.SetMesh(Filled(entries, mergeSubMeshes));
    if (mergeSubMeshes) {
        renderer.SetSharedMaterials({first ? first->SharedMaterial(subMeshOf(0)) : nullptr});
    } else {
        renderer.SetSharedMaterials(std::move(materials));
    }
    return packed;
}

}  // namespace

SceneObject& LevelController::PackGameObjects(const Objects& objects, int subMeshIndex, bool mergeSubMeshes) {
    return Pack(
        objects, [subMeshIndex](size_t) { return subMeshIndex; }, fmt::format("Packed {}", subMeshIndex),
        mergeSubMeshes);
}

SceneObject& LevelController::PackGameObjects(const Objects& objects, const std::vector<int>& subMeshIndexes,
                                              bool mergeSubMeshes) {
    const auto subMeshOf = [&](size_t i) { return i < subMeshIndexes.size() ? subMeshIndexes[i] : -1; };
    return Pack(objects, subMeshOf, "Packed Multiple", mergeSubMeshes);
}

void LevelController::CombineChildMeshes(Engine::Transform& parent, const std::string& finalName, bool mergeInParent,
                                         bool identicalObjects, const std::vector<std::string_view>& childrenNames) {
    SceneObject& parentObject = parent.Object();
    if (mergeInParent) objectsToCombine.emplace_back(parentObject);
    const Objects listed = ActiveAtAndUnder(parent);
    for (const std::string_view name : childrenNames) {
        for (const Ref<SceneObject>& object : listed) {
            if (object->Name().starts_with(name)) objectsToCombine.push_back(object);
        }
    }
    if (objectsToCombine.empty()) return;
    if (mergeInParent) {
        LevelCombineMeshesHandler::CombineGameObjects(objectsToCombine, &parentObject, identicalObjects);
        parentObject.SetName(finalName);
    } else {
        SceneObject& combined =
            LevelCombineMeshesHandler::CombineGameObjects(objectsToCombine, nullptr, identicalObjects);
        combined.SetName(finalName);
        combined.GetTransform().SetParent(&parent, true);
    }
    for (const Ref<SceneObject>& object : std::exchange(objectsToCombine, {})) {
        if (object && object.Get() != &parentObject) Engine::DestroyImmediate(*object);
    }
}

void LevelController::CombineMeshes() {
    Engine::Transform& root = GetTransform();
    CombineChildMeshes(root, "Balance Nuts Stationary Combined", false, true, {"Balance Nut Stationary"});
    // The moving nuts go into the slab that tilts with them, which a baked platform holds on a child. The slabs are
    // all found before any is renamed.
    std::vector<Ref<Engine::Transform>> slabs;
    for (const Ref<SceneObject>& object : ActiveAtAndUnder(root)) {
        if (!object->Name().starts_with("Balance Platform")) continue;
        const Ref<BalancePlatform> platform = object->GetComponent<BalancePlatform>();
        slabs.emplace_back(platform && platform->rendererPlatfrom ? platform->rendererPlatfrom->GetTransform()
                                                                  : object->GetTransform());
    }
    for (const Ref<Engine::Transform>& slab : slabs) {
        if (slab) CombineChildMeshes(*slab, "Balance Platform Combined", true, false, {"Balance Nut Moving"});
    }
    // Each part keeps a submesh and a material of its own: the steps and the lids wear different ones.
    CombineChildMeshes(root, "Conveyors Statics", false, false, {conveyorStatics.begin(), conveyorStatics.end()});
}

void LevelController::CombineTerrain() {
    Objects terrain;
    for (const Ref<SceneObject>& object : ActiveAtAndUnder(GetTransform())) {
        if (IsPlainRoad(*object)) terrain.push_back(object);
    }
    if (terrain.empty()) return;
    Objects packed;
    for (int submesh = 0; submesh < terrainSubmeshes; ++submesh)
        packed.emplace_back(PackGameObjects(terrain, submesh, true));
    SceneObject& combined = PackGameObjects(packed, 0, false);
    combined.SetName("Terrain Combined");
    combined.GetTransform().SetParent(&GetTransform(), true);
    combined.GetComponent<Engine::MeshRenderer>()->castShadows = false;
    combined.SetStatic(true);
    for (const Ref<SceneObject>& piece : terrain) {
        if (const auto filter = piece->GetComponent<Engine::MeshFilter>()) Engine::DestroyImmediate(*filter);
        if (const auto renderer = piece->GetComponent<Engine::MeshRenderer>()) Engine::DestroyImmediate(*renderer);
    }
    for (const Ref<SceneObject>& object : packed) Engine::DestroyImmediate(*object);
}

void LevelController::DescribeActions(std::vector<Action>& actions) {
    actions.push_back({"CombineMeshes", [this] { CombineMeshes(); }});
    actions.push_back({"CombineTerrain", [this] { CombineTerrain(); }});
}

}  // namespace Vessa
