#pragma once

#include "engine/scene/Component.h"

/// The one tree of live objects. Searches walk all of it, so keep what they find.
namespace Engine::Scene {

const std::vector<Transform*>& Roots();
int ObjectCount();

/// The first active object of that name, or with that tag.
Ref<SceneObject> Find(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent(bool includeInactive = false) {
    for (const Transform* root : Roots()) {
        if (!includeInactive && !root->Object().IsActiveSelf()) continue;
        if (const Ref<T> found = root->Object().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    std::vector<Ref<T>> all;
    for (const Transform* root : Roots()) {
        if (!includeInactive && !root->Object().IsActiveSelf()) continue;
        const auto found = root->Object().GetComponentsInChildren<T>(includeInactive);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

/// Instantiates the template "Scenes/<name>", beside what is already there.
SceneObject& Load(std::string_view name);
/// The scene takes the place of everything there is, which goes at the end of the frame, and becomes the active one.
SceneObject& Replace(std::string_view name);
/// The name of the scene that `Replace` last loaded; empty before.
const std::string& ActiveName();

/// These tell a component which of its halves applies. The game is always playing; it also authors while it builds a
/// course.
bool IsAuthoring();
bool IsPlaying();

/// Sets the two flags until they are set again: a development scene that is edited runs its frames so.
void SetMode(bool authoring, bool playing);

/// Sets the two flags for one scope.
class ScopedMode {
public:
    ScopedMode(bool authoring, bool playing);
    ScopedMode(const ScopedMode&) = delete;
    ScopedMode& operator=(const ScopedMode&) = delete;
    ~ScopedMode();

private:
    bool wasAuthoring;
    bool wasPlaying;
};

}  // namespace Engine::Scene
