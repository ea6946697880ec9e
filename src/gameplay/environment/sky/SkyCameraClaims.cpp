/*
 * Keeps a per-run list of cameras with their former clear mode and the components that claim them.
 * The first claim on a camera records its mode and later ones only add owners; the release that
 * leaves no owner restores it and drops the entry.
 */
#include "gameplay/environment/sky/SkyCameraClaims.h"

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/PerRun.h"

namespace Vessa {
namespace {

struct Entry {
    Engine::Ref<Engine::Camera> camera;
    Engine::Camera::ClearMode original = Engine::Camera::ClearMode::Skybox;
    // Seldom more than the main sky and one other.
    std::vector<Engine::Ref<Engine::Component>> owners;
};

std::vector<Entry>& Entries() {
    return Engine::PerRun<std::vector<Entry>>();
}

// A destroyed camera takes its claims with it.
void Prune() {
    std::erase_if(Entries(), [](const Entry& entry) { return !entry.camera; });
}

Entry* Find(const Engine::Camera& camera) {
    for (Entry& entry : Entries())
        if (entry.camera.Get() == &camera) return &entry;
    return nullptr;
}

}  // namespace

void SkyCameraClaims::Claim(Engine::Camera* camera, Engine::Component* owner) {
    if (!camera || !owner) return;
    Prune();
    Entry* entry = Find(*camera);
    if (!entry) {
        // The mode must be read before it is set to Depth below. A second owner finds this entry,
        // so Depth is never recorded as the original on its account.
        Entries().push_back({camera, camera->clearMode, {}});
        entry = &Entries().back();
        entry->owners.reserve(2);
    }
    if (std::ranges::none_of(entry->owners, [owner](const auto& held) { return held.Get() == owner; }))
        entry->owners.emplace_back(owner);
    camera->clearMode = Engine::Camera::ClearMode::Depth;
}

void SkyCameraClaims::Release(Engine::Camera* camera, Engine::Component* owner) {
    Prune();
    if (!camera || !owner) return;
    Entry* entry = Find(*camera);
    if (!entry) return;
    // Owners destroyed without releasing are dropped here too, so they cannot keep the camera at
    // Depth once the last live owner lets go.
    std::erase_if(entry->owners, [owner](const auto& held) { return !held || held.Get() == owner; });
    if (!entry->owners.empty()) return;
    camera->clearMode = entry->original;
    std::erase_if(Entries(), [camera](const Entry& held) { return held.camera.Get() == camera; });
}

int SkyCameraClaims::OwnerCount(const Engine::Camera& camera) {
    const Entry* entry = Find(camera);
    return entry ? static_cast<int>(entry->owners.size()) : 0;
}

}  // namespace Vessa
