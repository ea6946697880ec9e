/*
 * Counts what the scene's hierarchy holds and shows the result as text in the developers' GUI. A
 * count walks from the scene's roots through their children, fills a map of named counters and
 * formats that map once into a string, which OnGui draws until the next count replaces it. Counts
 * begin in three ways: the delayed call made in Start, the static flag that Update polls, and the
 * button. HudParent takes no part in this and only destroys its own object.
 */
#include "devtools/HudStats.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace Engine;

// The keys of the counter map. RefreshStats and StringStats spell the same words as literals, so a
// key changed in one place must change in the others: Count answers 0 for an unknown name instead
// of failing.
constexpr std::array counters{"total", "active", "inactive", "static",   "renderers", "vertices",    "verticesStatic",
                              "faces", "cBox",   "cSphere",  "cCapsule", "cMesh",     "rigidbodies", "kinematic"};

// Adds a parent before its children, depth first: a root A with children B and C, where B holds D,
// gives A, B, D, C.
void Collect(Transform& transform, std::vector<Transform*>& all) {
    all.push_back(&transform);
    for (Transform* child : transform.Children()) Collect(*child, all);
}

}  // namespace

REGISTER_COMPONENT(HudStats);
REGISTER_COMPONENT(HudParent);

// Looks at the object's own layer alone, so a child on another layer is still counted under an
// ignored parent.
bool HudStats::IsIgnored(const Transform& transform) {
    return transform.Object().Layer() == ignoredLayer;
}

// Uses find because operator[] would insert the missing name and cannot be called on a const map.
int HudStats::Count(const std::string& name) const {
    const auto found = stats.find(name);
    return found == stats.end() ? 0 : found->second;
}

void HudStats::Start() {
    for (const char* name : counters) stats[name] = 0;
    DelayedCall(*this, firstCountSeconds, [this] { RefreshStats(); });
}

void HudStats::Update() {
    // The flag is cleared before the count, so setting it once gives one count. It is static, so
    // with several reports in a scene the first to update takes it.
    if (std::exchange(refresh, false)) RefreshStats();
}

void HudStats::RefreshStats() {
    counting = true;
    std::vector<Transform*> all;
    for (Transform* root : Scene::Roots()) Collect(*root, all);
    // Back to zero before the tally, or each refresh would add to the last one's numbers.
    for (const char* name : counters) stats[name] = 0;
    std::string names;
    for (const Transform* transform : all) {
        if (IsIgnored(*transform)) continue;
        const SceneObject& object = transform->Object();
        names += object.Name() + ", ";
        ++stats["total"];
        // An object falls under exactly one of the two keys, so active and inactive add up to the
        // total.
        ++stats[object.IsActiveInHierarchy() ? "active" : "inactive"];
        // The engine batches nothing statically, so "static" stays 0.
        if (const Ref<MeshRenderer> renderer = object.GetComponent<MeshRenderer>()) {
            ++stats["renderers"];
            if (const Asset<Mesh>& mesh = renderer->GetMesh()) {
                stats["vertices"] += static_cast<int>(mesh->Read().positions.size());
                // Three indices make a face, so 36 indices add 12. The sum runs over renderers: a
                // mesh shared by two of them counts twice.
                stats["faces"] += static_cast<int>(mesh->IndexCount(0) / 3);
            }
        }
        // These count objects that have a kind of collider, not the colliders: two boxes on one
        // object add 1, a box and a sphere add 1 to each kind.
        if (object.GetComponent<BoxCollider>()) ++stats["cBox"];
        if (object.GetComponent<SphereCollider>()) ++stats["cSphere"];
        if (object.GetComponent<CapsuleCollider>()) ++stats["cCapsule"];
        if (object.GetComponent<MeshCollider>()) ++stats["cMesh"];
        if (const Ref<Rigidbody> body = object.GetComponent<Rigidbody>()) {
            ++stats["rigidbodies"];
            if (body->IsKinematic()) ++stats["kinematic"];
        }
    }
    Log::Info("counted objects: {}", names);
    text = StringStats();
    counting = false;
}

std::string HudStats::StringStats() const {
    const int colliders = Count("cBox") + Count("cSphere") + Count("cCapsule") + Count("cMesh");
    // Gives nothing for a zero count. The label carries its own line break, so a line left out
    // leaves no gap.
    const auto optional = [](std::string_view label, int value) {
        return value > 0 ? fmt::format("{}{}", label, value) : std::string();
    };
    return fmt::format(" GameObjects: {}\n      active: {}\n             static: {}\n    inactive: {}\n",
                       Count("total"), Count("active"), Count("static"), Count("inactive")) +
           fmt::format("\n Renderers: {}\n      Vertices: {}\n      Faces: {}", Count("renderers"), Count("vertices"),
                       Count("faces")) +
           optional("\n      Static Vertices: ", Count("verticesStatic")) + "\n" +
           fmt::format("\n Colliders: {}", colliders) + optional("\n      Box: ", Count("cBox")) +
           optional("\n      Sphere: ", Count("cSphere")) + optional("\n      Capsule: ", Count("cCapsule")) +
           optional("\n      Mesh: ", Count("cMesh")) + "\n" +
           fmt::format("\n Rigidbobies: {}\n      Kinematic: {}\n      Non-Kinematic: {}", Count("rigidbodies"),
                       Count("kinematic"), Count("rigidbodies") - Count("kinematic"));
}

void HudParent::Awake() {
    Destroy(Object());
}

// The destruction takes effect at the end of the frame; an object that lives to its first one stands at the origin.
void HudParent::Start() {
    GetTransform().SetPosition(Vector3(0.0f));
}

void HudStats::OnGui() {
    const Vector2 screen = Screen::Size();
    // Sizes follow the screen's height: at 1080 pixels a unit is 54, and the button is 162 by 54
    // in the top right corner.
    const float unit = screen.y * 0.05f;
    Gui::SetFontSize(screen.y * 0.02f);
    Gui::Label({0, 0, screen.x * 0.6f, screen.y * 0.5f}, text, {.background = Color::black.WithAlpha(0.5f)});
    if (!counting && Gui::Button({screen.x - 3 * unit, 0, 3 * unit, unit}, "Refresh")) RefreshStats();
}
