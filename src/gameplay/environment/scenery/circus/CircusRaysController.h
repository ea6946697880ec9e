#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Vessa {

class CircusRays;

/// Sweeps the circus sky's searchlights in a slow loop of 21 s: down and to one side, up and across to the other,
/// back, home again, and a rest.
class CircusRaysController final : public Engine::Component {
public:
    static constexpr float loopSeconds = 21.0f;

    void Describe(Engine::Fields& fields) override;

    void SetTilt(float tilt);
    void SetPan(float pan);
    void SetTo0();

private:
    void OnDisable() override;
    void Update() override;
    void StartSequence();

    std::vector<Engine::Ref<CircusRays>> rays;
    Engine::Tween sequence;
    float tilt0 = 0.0f;
    float pan0 = 0.5f;
    bool sequenceStarted = false;
};

}  // namespace Vessa
