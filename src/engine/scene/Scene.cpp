/*
 * Searches, counts and swaps the live object tree, whose root list belongs to the scene graph.
 * Replacing a scene only queues the old roots for destruction, so old and new objects exist side
 * by side until the frame ends. The authoring and playing flags are plain globals that components
 * ask for, set either for good or for one scope.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Template.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/SceneGraph.h"

namespace Engine::Scene {
namespace {

struct ActiveScene {
    std::string name;
};

bool isAuthoring = false;
bool isPlaying = true;

// Depth first, parents before children. An inactive object hides its whole subtree, so whatever is
// found has only active ancestors.
template <class Predicate>
Ref<SceneObject> FindActive(const std::vector<Transform*>& transforms, const Predicate& matches) {
    for (const Transform* transform : transforms) {
        SceneObject& object = transform->Object();
        if (!object.IsActiveSelf()) continue;
        if (matches(object)) return object;
        if (const auto found = FindActive(transform->Children(), matches)) return found;
    }
    return {};
}

int Count(const std::vector<Transform*>& transforms) {
    int count = 0;
    for (const Transform* transform : transforms) count += 1 + Count(transform->Children());
    return count;
}

}  // namespace

const std::vector<Transform*>& Roots() {
    return SceneGraph::Roots();
}

int ObjectCount() {
    return Count(Roots());
}

Ref<SceneObject> Find(std::string_view name) {
    return FindActive(Roots(), [name](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FindActive(Roots(), [tag](const SceneObject& object) { return object.CompareTag(tag); });
}

SceneObject& Load(std::string_view name) {
    return Instantiate(fmt::format("Scenes/{}", name));
}

SceneObject& Replace(std::string_view name) {
    const std::vector<Transform*> gone = Roots();
    for (Transform* root : gone) Destroy(root->Object());
    // Set before loading, so that code which runs during the load already sees the new name.
    PerRun<ActiveScene>().name = name;
    return Load(name);
}

const std::string& ActiveName() {
    return PerRun<ActiveScene>().name;
}

bool IsAuthoring() {
    return isAuthoring;
}

bool IsPlaying() {
    return isPlaying;
}

void SetMode(bool authoring, bool playing) {
    isAuthoring = authoring;
    isPlaying = playing;
}

// Each scope remembers the flags it found, so scopes can nest; a `SetMode` call made inside one is
// undone when it ends.
ScopedMode::ScopedMode(bool authoring, bool playing)
    : wasAuthoring(std::exchange(isAuthoring, authoring)), wasPlaying(std::exchange(isPlaying, playing)) {}

ScopedMode::~ScopedMode() {
    isAuthoring = wasAuthoring;
    isPlaying = wasPlaying;
}

}  // namespace Engine::Scene
