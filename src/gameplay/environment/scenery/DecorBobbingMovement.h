#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// Sways its object about where it stood at first, on a sine wave of its own amplitude and speed along each axis;
/// with `randomizedStart` each one starts at another point of its wave, so that a row of them bobs out of step.
class DecorBobbingMovement final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool useUnscaledTime = false;
    Vector3 bobbingAmplitude = Math::zero;  // m
    Vector3 bobbingSpeed = Math::zero;      // radians a second
    bool randomizedStart = false;

private:
    void Start() override;
    void Update() override;

    Vector3 initialPos;
    float timeOffset = 0.0f;  // s
};

}  // namespace Vessa
