#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Vessa {

class Spawnpoint;

/// A sign that floats over a spawnpoint while the device is offline, facing the camera.
class SpawnpointNoNet final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("spawnpointPositionOffset", spawnpointPositionOffset); }

    Engine::Ref<Spawnpoint> spawnpoint;
    Engine::Ref<Engine::Camera> theCamera;
    Vector3 spawnpointPositionOffset = Math::forward;

private:
    void LateUpdate() override;
};

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::SpawnpointNoNet> CreateSpawnpointNoNet();
/// A marker that was used before comes inactive.
Engine::Ref<Vessa::SpawnpointNoNet> GetSpawnpointNoNet();
void ReleaseSpawnpointNoNet(Vessa::SpawnpointNoNet* marker);
void ReleaseAllSpawnpointNoNetObjects();
/// Forgets the markers that were destroyed.
void CheckSpawnpointNoNetPool();

}  // namespace ResourceHandler
