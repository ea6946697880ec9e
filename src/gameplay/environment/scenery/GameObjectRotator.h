#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// Turns its object by `speed` degrees a second on each axis, or, when not `continuous`, by the whole of `speed` once
/// every `discreteInterval` seconds. Propellers, fans and signs use it.
class GameObjectRotator : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool useUnscaledTime = false;
    Vector3 speed = Math::zero;
    bool continuous = true;
    float discreteInterval = 1.0f;

protected:
    void Update() override;

private:
    float lastTime = 0.0f;
};

}  // namespace Vessa
