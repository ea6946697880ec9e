#pragma once

#include "engine/animation/LoopType.h"
#include "engine/scene/Component.h"
#include "gameplay/environment/scenery/DecorLeg.h"

namespace Vessa {

/// Slides its object at a steady speed between two points of its parent's space. It heads for the first from wherever
/// it stands; at each end it turns round (yoyo), jumps back to where the leg began (restart) or stays (incremental).
class DecorMoveFromAToB final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool useUnscaledTime = false;
    float moveSpeed = 0.0f;  // m a second
    Vector3 pointA = Math::zero;
    Vector3 pointB = Math::zero;
    bool randomStartPoint = false;  // starts somewhere between them
    bool startFromB = false;
    Engine::LoopType loopType = Engine::LoopType::Yoyo;

private:
    static constexpr float arrival = 0.01f;  // m

    void Start() override;
    void Update() override;

    Vector3 endPos;  // of the leg it is on
    DecorLeg leg;
};

}  // namespace Vessa
