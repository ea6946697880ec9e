#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/math/OrientedPoint.h"

namespace Vessa {

namespace Shared {
class VessaTarget;
}

class VisualSphereGameController;

/// Moves a ball's state along a hop onto a spawn point while its physics is not in charge; the visible ball follows.
/// The rewind and the skip differ only in their numbers.
class SpawnTransition : public Engine::Component {
public:
    /// The arc, in metres along the destination's up and forward.
    struct Arc {
        float seconds;
        float startHeight, topHeight;
        float startDistance;
    };

    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return playing; }
    /// 0 at the start, 1 on the destination.
    void SetTransitionValue(float value);

    Engine::Ref<Shared::VessaTarget> vessaTarget;
    OrientedPoint destination;
    /// The controller that started it; kept for whoever asks.
    Engine::Ref<VisualSphereGameController> visualSphereGameController;

protected:
    [[nodiscard]] virtual Arc GetArc() const = 0;

private:
    bool playing = false;
    Engine::Tween move;
};

}  // namespace Vessa
