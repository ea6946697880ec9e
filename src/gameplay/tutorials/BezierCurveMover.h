#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class BezierCurve;
}

namespace Vessa {

/// Follows the Bézier curve on its object: a point that runs from the curve's start to its end, set by hand or by its
/// own animation, which a lesson reads to show a gesture in the world.
class BezierCurveMover final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// 0 is the start of the whole curve, 1 its end.
    void SetPositionAt(float t);
    /// Runs t from 0 to 1 over `duration`, then rests for `pauseDuration`, `loops` times (-1 for ever).
    void StartAni();
    void StopAni() { ani.Kill(); }

    [[nodiscard]] float CurrentT() const { return currentT; }
    [[nodiscard]] Vector3 CurrentPosition() const { return currentPosition; }

    float pauseDuration = 0.5f;  // s
    float duration = 1.0f;       // s
    Engine::Ease ease = Engine::Ease::Linear;
    int loops = Engine::Tween::forever;
    Engine::LoopType loopType = Engine::LoopType::Restart;

private:
    Engine::Ref<Engine::BezierCurve> curve;
    float currentT = 0.0f;
    Vector3 currentPosition;
    Engine::Tween ani;
};

}  // namespace Vessa
