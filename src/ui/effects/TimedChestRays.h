#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// Rays behind a prize, which turn to and fro and glow.
class TimedChestRays final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Engine::Tween::KillAll(*this); }

    float angleFrom = 0.0f;  // degrees
    float angleTo = 0.0f;
    float angleDuration = 5.0f;  // s, each way
    Engine::Ease angleEase = Engine::Ease::Linear;
    float alphaFrom = 1.0f;
    float alphaTo = 1.0f;
    float alphaDuration = 5.0f;
    Engine::Ease alphaEase = Engine::Ease::Linear;
};
