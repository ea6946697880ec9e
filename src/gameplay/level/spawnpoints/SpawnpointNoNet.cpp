/*
 * Keeps a sign over its spawnpoint and turned along the camera's view, and recycles such signs
 * through a list. Each entry holds a marker and whether it is in use. The pool's functions first
 * drop entries whose marker was destroyed, since parking one needs a live object.
 */
#include "gameplay/level/spawnpoints/SpawnpointNoNet.h"

#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "foundation/resources/SharedPools.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"

namespace Vessa {

REGISTER_COMPONENT(SpawnpointNoNet);

void SpawnpointNoNet::LateUpdate() {
    if (!spawnpoint) return;
    Engine::Transform& transform = GetTransform();
    // The offset is in the spawnpoint's frame, so it tilts with the road. The position comes first
    // because the rotation below is worked out from it.
    transform.SetPosition(spawnpoint->GetTransform().TransformPoint(spawnpointPositionOffset));
    if (theCamera)
        transform.SetRotation(Math::LookRotation(transform.Position() - theCamera->GetTransform().Position()));
}

}  // namespace Vessa

namespace ResourceHandler {
namespace {

struct PooledMarker {
    Engine::Ref<Vessa::SpawnpointNoNet> marker;
    bool isUsed;
};

std::vector<PooledMarker> markers;

Engine::Transform& MarkersParent() {
    return NamedParent("SpawnpointNoNet Parent");
}

// The marker keeps its spawnpoint and camera, so the next user has to set both.
void Park(PooledMarker& entry) {
    entry.isUsed = false;
    entry.marker->GetTransform().SetParent(&MarkersParent());
    entry.marker->Object().SetActive(false);
}

}  // namespace

void CheckSpawnpointNoNetPool() {
    std::erase_if(markers, [](const PooledMarker& entry) { return !entry.marker; });
}

Engine::Ref<Vessa::SpawnpointNoNet> CreateSpawnpointNoNet() {
    return Engine::Instantiate("Prefabs/_Level/SpawnpointNoNet", &MarkersParent())
        .GetComponent<Vessa::SpawnpointNoNet>();
}

Engine::Ref<Vessa::SpawnpointNoNet> GetSpawnpointNoNet() {
    CheckSpawnpointNoNetPool();
    // Searches from the back: with entries used, free, free it takes the third. Only when none is
    // free is a new marker made.
    const auto free = std::ranges::find(markers.rbegin(), markers.rend(), false, &PooledMarker::isUsed);
    PooledMarker& entry =
        free != markers.rend() ? *free : markers.emplace_back(PooledMarker{CreateSpawnpointNoNet(), true});
    entry.isUsed = true;
    return entry.marker;
}

void ReleaseSpawnpointNoNet(Vessa::SpawnpointNoNet* marker) {
    CheckSpawnpointNoNetPool();
    if (!marker) return;
    for (PooledMarker& entry : markers) {
        if (entry.marker == marker) return Park(entry);
    }
    // A marker made by CreateSpawnpointNoNet directly isn't in the list, so it is destroyed, not
    // parked.
    Engine::Log::Warning("SpawnpointNoNet not found in pool: {}", marker->Name());
    Engine::Destroy(marker->Object());
}

void ReleaseAllSpawnpointNoNetObjects() {
    CheckSpawnpointNoNetPool();
    std::ranges::for_each(markers, Park);
}

}  // namespace ResourceHandler
