#pragma once

#include "engine/core/Ref.h"
#include "gameplay/opponents/AIInputProcessor.h"

namespace Vessa {
namespace Shared {
class VessaTarget;
}

namespace AI {

/// The steering of a learned opponent: its agent hands in each decision, world z and x of the wanted direction, and
/// this makes the ball's pending force of them, leaning with the slope the ball travels.
class AIInputProcessorML final : public AIInputProcessor {
public:
    void Describe(Engine::Fields& fields) override;

    void ReceiveControl(float forward, float right);
    /// 1 at rest down to 0 at top speed, for a speed already divided by the top speed.
    static float GetForceAttenuator(float velocityMagnitude);

    Engine::Ref<Shared::VessaTarget> vessaTargetSelf;

    void Reset() override {}

protected:
    void OnStart() override {}
};

}  // namespace AI
}  // namespace Vessa
