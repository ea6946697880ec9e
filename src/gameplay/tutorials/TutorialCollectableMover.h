#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Vessa {

/// Swings a coin of a lesson back and forth for ever, by `offset` to either side of where it first stood, in world
/// space, taking `duration` each way.
class TutorialCollectableMover final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Remembers where the coin stands the first time, then sets it swinging from there.
    void StartAni();
    /// Where it puts the coin at a point of its swing, from 0 (at -offset) to 1 (at +offset).
    void SetPositionAt(float value);

    Vector3 offset;
    float duration = 1.0f;
    Engine::Ease ease = Engine::Ease::InOutSine;

private:
    bool intialized = false;
    Vector3 initialPosition;
    Engine::Tween ani;
};

}  // namespace Vessa
