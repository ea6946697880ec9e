#pragma once

#include "engine/animation/LoopType.h"
#include "engine/scene/Component.h"
#include "gameplay/environment/scenery/DecorLeg.h"

namespace Vessa {

/// Turns its object at a steady rate between two poses given as angles in its parent's space, as `DecorMoveFromAToB`
/// slides between two points: a sign that swings, a lamp that sweeps.
class DecorRotateFromAToB final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool useUnscaledTime = false;
    float rotationSpeed = 0.0f;  // degrees a second
    Vector3 rotationA = Math::zero;
    Vector3 rotationB = Math::zero;
    bool startFromB = false;
    Engine::LoopType loopType = Engine::LoopType::Yoyo;

private:
    static constexpr float arrival = 0.01f;  // degrees

    void Start() override;
    void Update() override;

    Vector3 endRotation;  // of the leg it is on
    DecorLeg leg;
};

}  // namespace Vessa
