#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// Turns its object by `rotationSpeed` degrees a second about its own axes. When not continuous it turns only one
/// frame's worth once every `discreteRotationInterval`, a tick rather than a sweep.
class DecorRotate final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool useUnscaledTime = false;
    Vector3 rotationSpeed = Math::zero;
    bool continuousRotation = true;
    float discreteRotationInterval = 0.0f;  // s

private:
    void Update() override;

    float lastRotationTime = 0.0f;
};

}  // namespace Vessa
