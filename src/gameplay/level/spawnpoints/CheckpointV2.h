#pragma once

#include "foundation/math/OrientedPoint.h"
#include "gameplay/environment/themes/MaterialSet.h"
#include "gameplay/level/LevelPart.h"

namespace Vessa {

/// An older checkpoint: an arch and a spawn pad that change their materials when they are reached.
class CheckpointV2 final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;
    void SetActivated(bool state);

    int checkpointNumber = 0;
    bool isSpawnpoint = false;
    OrientedPoint spawnpoint;
    bool isActivated = false;

private:
    void OnLevelReset() override { SetActivated(false); }
    void OnLevelEnablePhysics(bool state) override;

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::Renderer> bobyMiddle, bobyEndLeft, bobyEndRight, bobySpawnpoint;
    MaterialSet::Material materialLedActivated, materialLedNotActivated, materialBodyActivated,
        materialBodyNotActivated;
};

}  // namespace Vessa
