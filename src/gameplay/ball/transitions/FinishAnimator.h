#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/math/OrientedPoint.h"

namespace Vessa {

namespace Shared {
class VessaTarget;
}

/// A ball that has finished glides into its place and bobs there until it is stopped.
class FinishAnimator final : public Engine::Component {
public:
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return playing; }
    void SetTransitionMove(float value);
    void SetTransitionLevitate(float value);

    Engine::Ref<Shared::VessaTarget> vessaTarget;
    OrientedPoint finishPoint;

private:
    bool playing = false;
    Vector3 initialPosition;
    Engine::Tween move;
    Engine::Tween levitate;
};

}  // namespace Vessa
