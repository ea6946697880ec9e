#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Vessa {

/// One group of the circus sky's searchlights, tilted up and down and panned from side to side about its authored
/// pose. At the starting tilt and a pan of a half it stands as authored.
class CircusRays final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetTilt(float value) {
        useTilt = true;
        tilt = value;
    }
    void SetPan(float value) {
        usePan = true;
        pan = value;
    }
    void SetTo0();
    [[nodiscard]] float InitTilt() const { return initTilt; }
    [[nodiscard]] float InitPan() const { return initPan; }

private:
    void Awake() override;
    void Update() override;

    std::vector<Engine::Ref<Engine::Transform>> rays;
    Vector3 initRotation;
    bool useTilt = false;
    float tilt = 0.0f;
    float initTilt = 0.0f;
    float minTilt = 30.0f;  // degrees about x at a tilt of 0
    float maxTilt = -5.0f;  // at a tilt of 1
    bool usePan = false;
    float pan = 0.0f;
    float initPan = 0.5f;
    float maxPan = 20.0f;  // degrees about y either way
};

}  // namespace Vessa
