#pragma once

#include "gameplay/environment/scenery/GameObjectRotator.h"

namespace Vessa {

/// Turns as a `GameObjectRotator` does and bobs up and down about where it stood in the world at first, on the game's
/// clock even when the turning follows real time: a paused game holds it at its height.
class GameObjectBobbingRotator final : public GameObjectRotator {
public:
    void Describe(Engine::Fields& fields) override;

    float bobbingAmplitude = 1.0f;  // m
    float bobbingFrequency = 1.0f;  // radians a second

private:
    void Start() override;
    void Update() override;

    Vector3 startPos;
};

}  // namespace Vessa
