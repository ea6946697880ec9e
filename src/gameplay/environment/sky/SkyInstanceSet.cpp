#include "gameplay/environment/sky/SkyInstanceSet.h"

#include <algorithm>

#include "gameplay/environment/Environment.h"
#include "gameplay/environment/sky/SkyInstances.h"
#include "gameplay/environment/sky/SkyboxManager.h"

namespace Vessa {

SkyInstanceSet::Entry* SkyInstanceSet::Find(const Environment* environment) {
    if (!environment) return nullptr;
    for (Entry& entry : entries) {
        if (entry.env.get() != environment) continue;
        // A sky destroyed behind the set's back frees its entry.
        if (entry.sky) return &entry;
        entry = {};
        return nullptr;
    }
    return nullptr;
}

SkyInstanceSet::Entry* SkyInstanceSet::Free() {
    for (Entry& entry : entries)
        if (!entry.env) return &entry;
    return nullptr;
}

bool SkyInstanceSet::AnyReady() const {
    return std::ranges::any_of(entries, [](const Entry& entry) { return entry.sky.Get() != nullptr; });
}

// A template is instanced only in one go, so a world's sky is made in the frame that asks for it. They are small
// scenes, and a portal run preloads them with its level, so a crossing still only moves skies.
Engine::Ref<SkyboxManager> SkyInstanceSet::Request(const Engine::Asset<Environment>& environment) {
    if (!environment || !environment->skyboxManagerTemplate) return nullptr;
    if (Entry* entry = Find(environment.get())) return entry->sky;
    Entry* entry = Free();
    if (!entry) return nullptr;
    const Engine::Ref<SkyboxManager> sky = SkyInstances::InstantiateSync(environment);
    if (sky) *entry = {environment, sky};
    return sky;
}

void SkyInstanceSet::Preload(const Engine::Asset<Environment>& environment) {
    Request(environment);
}

bool SkyInstanceSet::Adopt(const Engine::Asset<Environment>& environment, const Engine::Ref<SkyboxManager>& sky) {
    if (!environment || !sky || Find(environment.get())) return false;
    Entry* entry = Free();
    if (!entry) return false;
    *entry = {environment, sky};
    return true;
}

Engine::Ref<SkyboxManager> SkyInstanceSet::Take(const Environment* environment) {
    Entry* entry = Find(environment);
    if (!entry) return nullptr;
    return std::exchange(*entry, {}).sky;
}

void SkyInstanceSet::ClearEntry(Entry& entry) {
    if (entry.sky) SkyInstances::DiscardLater(*entry.sky);
    entry = {};
}

void SkyInstanceSet::Retain(const Environment* a, const Environment* b) {
    for (Entry& entry : entries)
        if (entry.env && entry.env.get() != a && entry.env.get() != b) ClearEntry(entry);
}

void SkyInstanceSet::Retain(std::string_view idA, std::string_view idB) {
    for (Entry& entry : entries)
        if (entry.env && entry.env->ID() != idA && entry.env->ID() != idB) ClearEntry(entry);
}

void SkyInstanceSet::Clear() {
    for (Entry& entry : entries) ClearEntry(entry);
}

}  // namespace Vessa
