#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "foundation/math/OrientedPoint.h"
#include "gameplay/level/LevelPart.h"

namespace Vessa {

class BowlingPin;

/// The oldest kind of checkpoint: a pin that carries a key, to be knocked over.
class Checkpoint final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    /// Switching it off stands the pin up again.
    void SetActivated(bool state);
    void StartCollectAnimation();
    void StopCollectAnimation() { tweenCollect.Kill(); }

    int checkpointNumber = 0;
    bool isActivated = false;

private:
    void OnLevelReset() override { SetActivated(false); }
    void OnLevelEnablePhysics(bool state) override;

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<BowlingPin> body;
    Engine::Ref<Engine::SceneObject> partKey, partFrame, partShine;
    std::optional<OrientedPoint> initialPose;
    Engine::Tween tweenCollect;
};

}  // namespace Vessa
