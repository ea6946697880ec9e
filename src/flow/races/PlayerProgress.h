#pragma once

#include "flow/races/BallMarker.h"

namespace Engine {
class Slider;
}

namespace Vessa {

/// A slider 1.2 m over a ball that carries a power bomb, shown only while the bomb is there and the point is on the
/// canvas.
class PlayerProgress final : public BallMarker {
public:
    void Describe(Engine::Fields& fields) override;
    void SetSliderValue(float value);

private:
    void Update() override;

    Engine::Ref<Engine::Slider> slider;
};

}  // namespace Vessa
