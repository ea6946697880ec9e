#include "gameplay/authoring/BakedObjects.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"

namespace Vessa::BakedObjects {
namespace {

using namespace Engine;
using Meshes = std::vector<Asset<Mesh>>;

enum class Holds {
    Renderer,
    RendererAndCollider,
    Several,  // on the object or its parts, as many as it has
};

struct MeshRule {
    std::string_view word;
    Holds holds;
    bool unlessSkinable = false;  // a skin brings its own meshes
};

// The first rule that matches applies.
constexpr auto meshRules = std::to_array<MeshRule>({
    {"Terrain", Holds::RendererAndCollider},
    {"Pipe", Holds::RendererAndCollider},
    {"Push Box", Holds::Renderer},
    {"Fixed Box", Holds::Renderer},
    {"Moving Box", Holds::Renderer},
    {"Speed Bump", Holds::Renderer},
    {"Roadblock", Holds::Renderer, true},
    {"SpringBumper", Holds::Several},
    {"Hammer", Holds::Several, true},
    {"SawbladePath", Holds::Renderer},
    {"Roller", Holds::RendererAndCollider},
    {"Propeller", Holds::Several, true},
    {"Moving Platform", Holds::Renderer},
    {"Hinge Platform", Holds::Several},
    {"Balance Platform", Holds::Renderer},
    {"Conveyor", Holds::Several},
    {"FinishPlatform", Holds::Several},
    {"Object Spawner", Holds::Several},
});

constexpr auto staticWords =
    std::to_array<std::string_view>({"Terrain", "Pipe", "Speed Bump", "Roadblock", "SawbladePath"});

bool Mentions(const SceneObject& object, std::string_view word) {
    return object.Name().find(word) != std::string::npos;
}

const Asset<Mesh>& MeshOf(const MeshRenderer& renderer) {
    return renderer.GetMesh();
}

const Asset<Mesh>& MeshOf(const MeshCollider& collider) {
    return collider.SharedMesh();
}

// TODO(mesh-pool): while a LevelSharedMeshesPool is current, swap each mesh for the pool's in place of listing it.
template <class Holder>
void HandleCustomMesh(const Holder* holder, std::string_view holderName, Meshes& meshes) {
    if (!holder) {
        Log::Error("{} is Null", holderName);
    } else if (!MeshOf(*holder)) {
        Log::Error("{}.sharedMesh is Null: {}", holderName, holder->Name());
    } else {
        meshes.push_back(MeshOf(*holder));
    }
}

template <class Holder>
void CollectBelow(const SceneObject& object, Meshes& meshes) {
    for (const auto& holder : object.GetComponentsInChildren<Holder>(true)) {
        if (MeshOf(*holder)) meshes.push_back(MeshOf(*holder));
    }
}

void Collect(const SceneObject& object, Meshes& meshes) {
    const auto* rule = std::ranges::find_if(meshRules, [&](const MeshRule& candidate) {
        return Mentions(object, candidate.word) && !(candidate.unlessSkinable && Mentions(object, "Skinable"));
    });
    if (rule == meshRules.end()) return;
    if (rule->holds == Holds::Several) {
        CollectBelow<MeshRenderer>(object, meshes);
        CollectBelow<MeshCollider>(object, meshes);
        return;
    }
    HandleCustomMesh(object.GetComponent<MeshRenderer>().Get(), "meshFilter", meshes);
    if (rule->holds == Holds::RendererAndCollider)
        HandleCustomMesh(object.GetComponent<MeshCollider>().Get(), "meshCollider", meshes);
}

}  // namespace

Meshes PrepareCustomMeshes(const SceneObject& root) {
    Meshes meshes;
    // Items hand their objects to the root, and only those bear their names.
    for (const Transform* child : root.GetTransform().Children()) {
        if (child->Object().IsActiveSelf()) Collect(child->Object(), meshes);
    }
    return meshes;
}

std::vector<Ref<Collider>> PrepareStaticColliders(const SceneObject& root) {
    std::vector<Ref<Collider>> colliders;
    for (const auto& transform : root.GetComponentsInChildren<Transform>()) {
        const SceneObject& object = transform->Object();
        if (!std::ranges::any_of(staticWords, [&](std::string_view word) { return Mentions(object, word); })) continue;
        if (const auto collider = object.GetComponent<Collider>()) colliders.push_back(collider);
    }
    return colliders;
}

}  // namespace Vessa::BakedObjects
