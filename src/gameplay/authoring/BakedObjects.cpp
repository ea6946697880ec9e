/*
 * Walks the objects of a level and picks out meshes and colliders by words in the object names.
 * For meshes, Collect finds the first fitting rule in meshRules, and the rule's Holds value
 * selects which renderers, colliders or component fields are read. The handlers append what they
 * find to one shared list and log what is missing, so a gap does not stop the walk. Static
 * colliders take a simpler path: a word from staticWords and a collider on the same object are
 * enough.
 */
#include "gameplay/authoring/BakedObjects.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/level/ends/FinishPlatform.h"
#include "gameplay/obstacles/platforms/Conveyor.h"
#include "gameplay/obstacles/platforms/HingePlatform.h"
#include "gameplay/obstacles/spawners/ObjectSpawner.h"

namespace Vessa::BakedObjects {
namespace {

using namespace Engine;
using Meshes = std::vector<Asset<Mesh>>;

/// Which meshes of an object are registered.
enum class Holds {
    Renderer,
    RendererAndCollider,
    SpringBumper,  // the renderer of its second child's first child
    Hammer,        // the renderer, and the collider if it has one
    Propeller,     // renderer and collider, of the object and of its first child
    FinishPlatform,
    HingePlatform,      // the renderer of its plank
    ConveyorStepFront,  // the renderer, which the conveyor's back step shares
    ObjectSpawner,      // the crates' mesh, when it spawns crates
};

// Ties a word in an object's name to the meshes to look for. As the first match wins, an object
// named "Pipe Roller" is handled as a pipe and its roller rule is not reached.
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
    {"SpringBumper", Holds::SpringBumper},
    {"Hammer", Holds::Hammer, true},
    {"SawbladePath", Holds::Renderer},
    {"Roller", Holds::RendererAndCollider},
    {"Propeller", Holds::Propeller, true},
    {"Moving Platform", Holds::Renderer},
    {"Hinge Platform", Holds::HingePlatform},
    {"Balance Platform", Holds::Renderer},
    {"Conveyor Belt", Holds::Renderer},
    {"Conveyor Step Front", Holds::ConveyorStepFront},
    {"FinishPlatform", Holds::FinishPlatform},
    {"Object Spawner", Holds::ObjectSpawner},
});

// Shorter than the rule table on purpose of use: a "Roller" has its collider mesh registered, yet
// its collider is not listed as static. "Skinable" plays no part here, so a "Roadblock Skinable"
// still counts.
constexpr auto staticWords =
    std::to_array<std::string_view>({"Terrain", "Pipe", "Speed Bump", "Roadblock", "SawbladePath"});

// Matches the word anywhere in the name and minds upper and lower case: "Pipe 3" mentions "Pipe",
// "pipe 3" does not.
bool Mentions(const SceneObject& object, std::string_view word) {
    return object.Name().find(word) != std::string::npos;
}

const Asset<Mesh>& MeshOf(const MeshRenderer& renderer) {
    return renderer.GetMesh();
}

const Asset<Mesh>& MeshOf(const MeshCollider& collider) {
    return collider.SharedMesh();
}

// Adds the holder's mesh, or logs which link is missing: the component itself or the mesh on it.
// Nothing checks for repeats, so a mesh shared by two objects is listed twice.
template <class Holder>
void HandleCustomMesh(const Holder* holder, std::string_view holderName, const SceneObject& object, Meshes& meshes) {
    if (!holder) {
        Log::Error("{} is Null", holderName);
    } else if (!MeshOf(*holder)) {
        Log::Error("{}.sharedMesh is Null: {}", holderName, object.Name());
    } else {
        meshes.push_back(MeshOf(*holder));
    }
}

// Accepts null, so that the result of ChildOf or an unset part can be passed straight in and ends
// up as a logged error.
void HandleRenderer(const SceneObject* object, Meshes& meshes) {
    if (!object) {
        Log::Error("meshFilter is Null");
        return;
    }
    HandleCustomMesh(object->GetComponent<MeshRenderer>().Get(), "meshFilter", *object, meshes);
}

void HandleCollider(const SceneObject& object, Meshes& meshes) {
    HandleCustomMesh(object.GetComponent<MeshCollider>().Get(), "meshCollider", object, meshes);
}

// Registers the front step's mesh, then gives that same mesh to the back step. The conveyor is
// looked up on the direct parent; without it, or without a back step, the front's mesh is still
// registered and the rest is skipped.
void HandleConveyorStepFront(const SceneObject& object, Meshes& meshes) {
    HandleRenderer(&object, meshes);
    const auto front = object.GetComponent<MeshRenderer>();
    const Transform* parent = object.GetTransform().Parent();
    const auto conveyor = parent ? parent->Object().GetComponent<Conveyor>() : nullptr;
    if (!front || !conveyor || !conveyor->visualStepBack) return;
    if (const auto back = conveyor->visualStepBack->Object().GetComponent<MeshRenderer>())
        back->SetMesh(front->GetMesh());
}

void HandleSpawner(const ObjectSpawner& spawner, Meshes& meshes) {
    // Spawners of other object types have no crate mesh to register, so they pass without an
    // error.
    if (spawner.objectType != ObjectSpawner::ObjectType::box) return;
    if (spawner.boxMesh) {
        meshes.push_back(spawner.boxMesh);
    } else {
        Log::Error("meshFilter.sharedMesh is Null: {}", spawner.Object().Name());
    }
}

// Null goes in and comes out, so calls can be nested: the spring bumper asks for child 0 of child
// 1, and gets null if either is absent. Index 1 needs at least two children.
const SceneObject* ChildOf(const SceneObject* object, int index) {
    if (!object || object->GetTransform().ChildCount() <= index) return nullptr;
    return &object->GetTransform().Child(index).Object();
}

void Collect(const SceneObject& object, Meshes& meshes) {
    const auto* rule = std::ranges::find_if(meshRules, [&](const MeshRule& candidate) {
        // A skinable object passes over this rule but can still match a later one.
        return Mentions(object, candidate.word) && !(candidate.unlessSkinable && Mentions(object, "Skinable"));
    });
    if (rule == meshRules.end()) return;
    switch (rule->holds) {
        case Holds::Renderer: HandleRenderer(&object, meshes); break;
        case Holds::RendererAndCollider:
            HandleRenderer(&object, meshes);
            HandleCollider(object, meshes);
            break;
        case Holds::SpringBumper: HandleRenderer(ChildOf(ChildOf(&object, 1), 0), meshes); break;
        case Holds::Hammer:
            HandleRenderer(&object, meshes);
            // Asked first because HandleCollider would log an error for a hammer that has no mesh
            // collider.
            if (object.GetComponent<MeshCollider>()) HandleCollider(object, meshes);
            break;
        case Holds::Propeller:
            // A missing first child gives one error from HandleRenderer, and the null check then
            // keeps its collider from being read.
            for (const SceneObject* part : {&object, ChildOf(&object, 0)}) {
                HandleRenderer(part, meshes);
                if (part) HandleCollider(*part, meshes);
            }
            break;
        case Holds::FinishPlatform:
            // The name alone is not enough here: without the component there are no parts to read,
            // and the object is passed over without an error. The hinge platform and the spawner
            // below work alike.
            if (const auto platform = object.GetComponent<FinishPlatform>()) {
                for (const auto& part : {platform->bobyMiddle, platform->bobyEndLeft, platform->bobyEndRight}) {
                    HandleRenderer(part.Get(), meshes);
                }
            }
            break;
        case Holds::HingePlatform:
            if (const auto hinge = object.GetComponent<HingePlatform>()) HandleRenderer(hinge->platform.Get(), meshes);
            break;
        case Holds::ConveyorStepFront: HandleConveyorStepFront(object, meshes); break;
        case Holds::ObjectSpawner:
            if (const auto spawner = object.GetComponent<ObjectSpawner>()) HandleSpawner(*spawner, meshes);
            break;
    }
}

}  // namespace

Meshes PrepareCustomMeshes(const SceneObject& root) {
    Meshes meshes;
    for (const auto& transform : root.GetComponentsInChildren<Transform>()) Collect(transform->Object(), meshes);
    return meshes;
}

std::vector<Ref<Collider>> PrepareStaticColliders(const SceneObject& root) {
    std::vector<Ref<Collider>> colliders;
    for (const auto& transform : root.GetComponentsInChildren<Transform>()) {
        const SceneObject& object = transform->Object();
        // Objects with a fitting name but no collider are left out without an error. Any kind of
        // collider counts, not just mesh colliders.
        if (!std::ranges::any_of(staticWords, [&](std::string_view word) { return Mentions(object, word); })) continue;
        if (const auto collider = object.GetComponent<Collider>()) colliders.push_back(collider);
    }
    return colliders;
}

}  // namespace Vessa::BakedObjects
